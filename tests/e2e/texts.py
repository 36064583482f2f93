"""The game's texts in the language a test plays it in: the English texts as the code writes
them, or their translations from translations/gallivex_<language>.ts."""

import glob
import os
import xml.etree.ElementTree as ElementTree

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def ts_path(language):
    return os.path.join(TOP, "translations", "gallivex_%s.ts" % language)


def languages():
    """Every language the game has a translation for ("de", "pt_BR" ...), sorted."""
    return sorted(os.path.basename(p)[len("gallivex_"):-len(".ts")]
                  for p in glob.glob(ts_path("*")))


def messages(language, every_form=False):
    """(context, English, translation) for every entry of the language's .ts file; a counted
    text gives its first form, the one for a count of one (which is where the tests see it),
    or with every_form one entry for each of its forms."""
    root = ElementTree.parse(ts_path(language)).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [form.text or "" for form in translation.iter("numerusform")] if translation is not None else []
            for form in (forms if every_form else forms[:1]) or [message.findtext("translation") or ""]:
                yield name, message.findtext("source"), form


def locale(language):
    """The desktop locale of a language: "de" -> de_DE.UTF-8, "pt_BR" -> pt_BR.UTF-8 ("en": the
    C locale, the game's own English). No such locale needs to be installed."""
    if language == "en":
        return "C.UTF-8"
    if "_" not in language:
        language = "%s_%s" % (language, language.upper())
    return language + ".UTF-8"


SPOKEN = "Spoken by a screen reader, never shown."


def spoken_only(language):
    """(context, English) of the texts a screen reader speaks that no window shows."""
    root = ElementTree.parse(ts_path(language)).getroot()
    return {(context.findtext("name"), message.findtext("source"))
            for context in root.iter("context") for message in context.iter("message")
            if (message.findtext("extracomment") or "").strip() == SPOKEN}


def environment(language):
    """The locale variables that make the game speak this language ("en": its own English)."""
    return {"LANG": locale(language), "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}


class Texts:
    """T("Place Horse") is the text the game shows for "Place Horse" in this language;
    T("OK", "gx::Messages") the one of that context, where a text differs between windows."""

    def __init__(self, language="en"):
        self.language = language
        self.table, self.contexts = {}, {}
        if language == "en":
            return
        for context, english, translated in messages(language):
            self.table.setdefault(english, set()).add(translated)
            self.contexts[(context, english)] = translated

    def __call__(self, english, context=None):
        if self.language == "en":
            return english
        if context is not None:
            return self.contexts.get((context, english), english)
        found = self.table.get(english, {english})
        if len(found) > 1:
            raise ValueError("%r is %s in different windows: name the window" % (english, sorted(found)))
        return next(iter(found))
