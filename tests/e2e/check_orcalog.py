"""What the screen reader's test takes from Orca's debug log (screenreader.phrases), on lines
as Orca 43 (Debian 12) and Orca 48 (Debian 13) write them: every spoken phrase, whole, and no
echo of a typed key. Needs no display; the lines are cut from real logs."""

import sys
import textwrap
import unittest

from screenreader import phrases

# Name, the log's lines, the phrases taken from them.
CASES = [
    ("43: a focused button, said in a voice", """
        00:40:28.062601 - SPEECH: Last spoke 0.0781 seconds ago
        00:40:28.062694 - SPEECH OUTPUT: 'Start push button.'{'established': False}
        """, ["Start push button."]),
    ("43: the echo of Return", """
        vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: 'Return' (36) vvvvv
        00:40:28.112528 - CONSUME:  False (No handler)
        00:40:28.112564 - DEFAULT: Interrupting presentation
        00:40:28.112635 - DEFAULT: Presenting keyboard event
        00:40:28.112686 - SPEECH GENERATOR: None voice requested with language='None', dialect='None'
        00:40:28.112745 - SPEECH OUTPUT: 'return ' {'established': False}
        00:40:28.112915 - TOTAL PROCESSING TIME: 0.0024
        00:40:28.340765 - SPEECH OUTPUT: 'alert Choose 'New Game' from the File-Menu to start a new game.'{'established': False}
        """, ["alert Choose 'New Game' from the File-Menu to start a new game."]),
    ("43: the letter the caret came to is said, not an echo", """
        00:40:34.430099 - DEFAULT: Presenting result of char nav
        00:40:34.433096 - SPEECH GENERATOR: None voice requested with language='None', dialect='None'
        00:40:34.433190 - SPEECH OUTPUT: '2' {'established': False}
        00:40:35.571875 - SPEECH OUTPUT: '2'[{'established': False}]
        """, ["2", "2"]),
    ("43: a phrase over two lines", """
        00:40:27.984555 - SPEECH OUTPUT: 'Gallivex dialog Gallivex is created in: C++20
                          Qt 6 Widgets.'{'established': False}
        00:40:27.984802 - ORCA: Switching active mode from None to focus-tracking
        """, ["Gallivex dialog Gallivex is created in: C++20\nQt 6 Widgets."]),
    ("48: speech and the echo of Return look alike but for what comes before", """
        01:29:33.851131 - SPEECH: Speak 'Screen reader on.' acss: {'established': False}
        01:29:33.851147 - SPEECH OUTPUT: 'Screen reader on.' {'established': False}
        vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: 'Return' (36) vvvvv
        01:26:51.417400 - HANDLER: None
        01:26:51.417459 - DEFAULT: Interrupting presentation
        01:26:51.428330 - KEYBOARD EVENT: Not character echoable, setting disabled.
        01:26:51.428399 - DEFAULT: Presenting keyboard event
        01:26:51.428479 - SPEECH GENERATOR: None voice requested with language='None', dialect=''
        01:26:51.428559 - SPEECH OUTPUT: 'return' {'established': False}
        01:26:51.428598 - TOTAL PROCESSING TIME: 0.0118
        ^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT: 'Return' (36) ^^^^^
        01:29:48.683902 - SPEECH: Speak [New Game, {'established': 'False'}, dialog, {'established': 'False'}, How Many Human Players ?], acss: None
        01:29:48.683944 - SPEECH OUTPUT: 'New Game dialog How Many Human Players ?' {'established': False}
        """, ["Screen reader on.", "New Game dialog How Many Human Players ?"]),
    ("48: a key that presents nothing leaves the next phrase be", """
        01:26:54.997791 - DEFAULT: Presenting keyboard event
        01:26:54.997924 - TOTAL PROCESSING TIME: 0.0186
        01:29:46.927800 - SPEECH: Speak [New Game, {'established': 'False'}], acss: None
        01:29:46.927936 - SPEECH OUTPUT: 'New Game.' {'established': False}
        """, ["New Game."]),
    ("48: a notification's role and text are one phrase", """
        01:30:04.096876 - SPEECH: Speak 'notification' acss: {'established': False}
        01:30:04.096891 - SPEECH OUTPUT: 'notification' {'established': False}
        01:30:04.096903 - SETTINGS MANAGER: Setting runtime settings.
        01:30:04.097582 - SPEECH: Speak 'Next Race is: New York 2,5 Miles' acss: {'established': False}
        01:30:04.097602 - SPEECH OUTPUT: 'Next Race is: New York 2,5 Miles' {'established': False}
        """, ["notification Next Race is: New York 2,5 Miles"]),
    ("48: a notification's role whose text is not written yet waits for it", """
        01:30:04.096876 - SPEECH: Speak 'notification' acss: {'established': False}
        01:30:04.096891 - SPEECH OUTPUT: 'notification' {'established': False}
        """, []),
    ("48: a line read, and the letter a backspace took", """
        01:29:56.178839 - DEFAULT: Deletion is believed to be due to BackSpace command
        01:29:56.178885 - SPEECH GENERATOR: None voice requested with language='None', dialect=''
        01:29:56.178978 - SPEECH OUTPUT: 'b' {'established': 'False'}
        TOTAL PROCESSING TIME: 0.0182
        01:29:58.043067 - SPEECH: Speak 'Player One: a' acss: [{'established': False}]
        01:29:58.043088 - SPEECH OUTPUT: 'Player One: a' [{'established': False}]
        """, ["b", "Player One: a"]),
    ("48: a phrase over two lines", """
        01:29:37.117290 - SPEECH: Speak [Gallivex, {'established': 'False'}, dialog], acss: None
        01:29:37.117366 - SPEECH OUTPUT: 'Gallivex dialog Gallivex is created in: C++20
                          Qt 6 Widgets' {'established': False}
        """, ["Gallivex dialog Gallivex is created in: C++20\nQt 6 Widgets"]),
]


class Phrases(unittest.TestCase):
    def test_cases(self):
        for name, log, want in CASES:
            with self.subTest(name):
                self.assertEqual(phrases(textwrap.dedent(log).strip("\n").split("\n")), want)


if __name__ == "__main__":
    sys.exit(unittest.main(argv=sys.argv[:1], verbosity=1))
