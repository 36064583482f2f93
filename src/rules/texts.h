// Rules texts that a window shows: marked for translation, kept in English by the rules and files.
#pragma once

// Marks a text for lupdate (read there as QT_TRANSLATE_NOOP); the window that shows it
// translates it in this context. The rules, and every file they write, keep the English.
#define GX_TR_NOOP(context, text) text
