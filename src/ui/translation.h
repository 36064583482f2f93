// The texts of the rules as the windows show them, in the player's language.
#pragma once

#include <QString>

#include <string_view>

namespace gx {

// A text that the rules mark with GX_TR_NOOP(context, text), translated in that context;
// the English text itself where there is no translation.
QString ruleText(const char* context, std::string_view text);

} // namespace gx
