"""The game's texts in the language a test plays it in: the English texts as the code writes
them, or their translations from translations/gallivex_<language>.ts."""

import os
import xml.etree.ElementTree as ElementTree

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def ts_path(language):
    return os.path.join(TOP, "translations", "gallivex_%s.ts" % language)


def messages(language):
    """(context, English, translation) for every entry of the language's .ts file."""
    root = ElementTree.parse(ts_path(language)).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.iter("numerusform")] if translation is not None else []
            # A counted text: its first form, for one (the game counts one where the tests see it).
            yield name, message.findtext("source"), forms[0] if forms else (message.findtext("translation") or "")


def environment(language):
    """The locale variables that make the game speak this language ("en": its own English)."""
    locale = {"en": "C.UTF-8", "de": "de_DE.UTF-8"}[language]
    return {"LANG": locale, "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}


class Texts:
    """T("Place Horse") is the text the game shows for "Place Horse" in this language."""

    def __init__(self, language="en"):
        self.language = language
        self.table = {}
        if language == "en":
            return
        for context, english, translated in messages(language):
            known = self.table.setdefault(english, translated)
            if known != translated:
                raise ValueError("%r is %r in one window and %r in another" % (english, known, translated))

    def __call__(self, english):
        return self.table.get(english, english) if self.language != "en" else english
