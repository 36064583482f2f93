#include "namebox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <QWidget>

#include <algorithm>
#include <bit>
#include <utility>

#include "announcer.h"

namespace gx {

namespace {
// Letters that Unicode builds from no Latin-1 letter and mark, as a reader of the name writes
// them with Latin-1 letters; and the typographic quotes and dashes a keyboard may give.
const std::pair<char32_t, const char*> nearestLetters[] = {
    {U'\u0141', "L"},  {U'\u0142', "l"},  // Ł ł
    {U'\u0110', "D"},  {U'\u0111', "d"},  // Đ đ
    {U'\u0131', "i"},                     // ı
    {U'\u0126', "H"},  {U'\u0127', "h"},  // Ħ ħ
    {U'\u0166', "T"},  {U'\u0167', "t"},  // Ŧ ŧ
    {U'\u013F', "L"},  {U'\u0140', "l"},  // Ŀ ŀ
    {U'\u0152', "OE"}, {U'\u0153', "oe"}, // Œ œ
    {U'\u014A', "N"},  {U'\u014B', "n"},  // Ŋ ŋ
    {U'\u0138', "k"},                     // ĸ
    {U'\u017F', "s"},                     // ſ
    {U'\u018F', "E"},  {U'\u0259', "e"},  // Ə ə
    {U'\u0192', "f"},                     // ƒ
    {U'\u0149', "'n"},                    // ŉ
    {U'\u1E9E', "SS"},                    // ẞ, as ß is written in capitals
    {U'\u2018', "'"},  {U'\u2019', "'"},  {U'\u201A', "'"}, {U'\u201B', "'"}, {U'\u201C', "\""}, {U'\u201D', "\""},
    {U'\u201E', "\""}, {U'\u2010', "-"},  {U'\u2011', "-"}, {U'\u2012', "-"}, {U'\u2013', "-"},  {U'\u2014', "-"},
};

const char* fromTable(char32_t c)
{
    for (const auto& [letter, nearest] : nearestLetters)
        if (letter == c)
            return nearest;
    return nullptr;
}

bool isMark(char32_t c)
{
    return QChar::isMark(c);
}

// A base letter alone: itself in Latin-1, or its table form; empty when it has none.
QString plainForm(char32_t c)
{
    if (c <= 0xFF)
        return QString(QChar(char16_t(c)));
    if (const char* nearest = fromTable(c))
        return QString::fromLatin1(nearest);
    return QString();
}

// The nearest Latin-1 form of one letter outside Latin-1, or empty when it has none. The
// letter is taken apart into its letters and marks; as many marks as a Latin-1 letter can
// carry are kept ("ǘ" is "ü", "ệ" is "ê"), the rest are dropped ("ş" is "s").
QString nearestForm(char32_t c)
{
    if (const char* nearest = fromTable(c))
        return QString::fromLatin1(nearest);
    const QList<uint> parts = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4();
    QList<char32_t> bases, marks;
    for (uint part : parts)
        (isMark(part) ? marks : bases) << char32_t(part);
    if (bases.isEmpty())
        return QString();
    if (bases.size() == 1) {
        // The marks in every choice, the most kept first; the first one that makes a Latin-1 letter.
        const int count = int(std::min<qsizetype>(marks.size(), 4));
        for (int keep = count; keep > 0; --keep) {
            for (int choice = 0; choice < (1 << count); ++choice) {
                if (std::popcount(unsigned(choice)) != keep)
                    continue;
                QList<char32_t> letter{bases[0]};
                for (int m = 0; m < count; ++m)
                    if (choice & (1 << m))
                        letter << marks[m];
                const QList<uint> composed =
                    QString::fromUcs4(letter.data(), letter.size()).normalized(QString::NormalizationForm_C).toUcs4();
                if (composed.size() == 1 && composed[0] <= 0xFF)
                    return QString(QChar(char16_t(composed[0])));
            }
        }
    }
    QString form;
    for (char32_t base : bases) {
        const QString plain = plainForm(base);
        if (plain.isEmpty())
            return QString();
        form += plain;
    }
    return form;
}

// How long the note of a refused letter stays beside its box, in ms: long enough to be read.
constexpr int noteTime = 8000;
// The most letters a note names; any more are "…".
constexpr int letterNamed = 3;

// The note beside a name box that says which letters were left out. Drawn as a tooltip is, it
// takes neither the focus nor a key, so the typing goes on; a screen reader hears it as well.
// It goes when the box loses the focus or is hidden, or after a while.
class RefusalNote : public QLabel {
public:
    explicit RefusalNote(QLineEdit* box) : QLabel(box, Qt::ToolTip), box_(box)
    {
        setObjectName(QStringLiteral("refusalNote"));
        setTextFormat(Qt::PlainText); // the letters are the player's, never markup
        setWordWrap(true);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(3);
        setAttribute(Qt::WA_ShowWithoutActivating);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &RefusalNote::dismiss);
        // Said once the letters of one edit are all in: a paste is one announcement.
        speak_.setSingleShot(true);
        speak_.setInterval(0);
        connect(&speak_, &QTimer::timeout, this, [this] { Announcer::of(box_->window())->say(text()); });
        box->installEventFilter(this);
    }

    // Names the letters left out since the note came, each once.
    void refuse(const QStringList& letters)
    {
        for (const QString& letter : letters)
            if (!letters_.contains(letter))
                letters_ << letter;
        QStringList named = letters_.mid(0, letterNamed);
        if (letters_.size() > letterNamed)
            named << QStringLiteral("\u2026");
        //: %1 is the letters a player typed into a name that the game cannot keep, one after the
        //: other with blanks between them; the count is how many.
        const QString text = QCoreApplication::translate(
                                 "gx::NameBox",
                                 "A name can hold only letters of the Latin alphabet: %1 cannot be kept.", nullptr,
                                 int(letters_.size()))
                                 .arg(named.join(u' '));
        setText(text);
        setFixedWidth(std::max(box_->width(), fontMetrics().averageCharWidth() * 36));
        setFixedHeight(heightForWidth(width()));
        move(box_->mapToGlobal(QPoint(0, box_->height() + 2)));
        show();
        raise();
        timer_.start(noteTime);
        speak_.start();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)
            dismiss();
        return false;
    }

private:
    void dismiss()
    {
        timer_.stop();
        speak_.stop();
        hide();
        letters_.clear();
    }

    QLineEdit* box_;
    QStringList letters_;
    QTimer timer_, speak_;
};

// The name boxes' rule as a validator: whatever comes in (a key, an input method, a paste, a
// screen reader) is shown as it will be stored.
class NameValidator : public QValidator {
public:
    explicit NameValidator(QLineEdit* box) : QValidator(box), box_(box), note_(new RefusalNote(box)) {}

    State validate(QString& input, int& pos) const override
    {
        // Cut to what the box can hold before it is converted, however much was pasted: room
        // for each letter and marks typed apart from it.
        const qsizetype room = qsizetype(box_->maxLength()) * 4;
        if (input.size() > room) {
            input.truncate(input.at(room - 1).isHighSurrogate() ? room - 1 : room);
            pos = std::min(pos, int(input.size()));
        }
        const Latin1Name name = latin1Form(input, box_->maxLength());
        if (name.kept != input) {
            pos = int(std::min(latin1Form(input.left(pos)).kept.size(), name.kept.size()));
            input = name.kept;
            pos = std::min(pos, int(input.size()));
        }
        if (!name.written.isEmpty()) {
            // A letter seen as typed but kept as another would go unheard: the screen reader
            // echoes the key, not what the box then holds.
            QStringList said;
            for (const Latin1Name::Written& w : name.written)
                // %1 is a letter a player typed into a name, %2 the letter(s) the game keeps instead.
                //: Spoken by a screen reader, never shown.
                said << QCoreApplication::translate("gx::NameBox", "%1 is written as %2.").arg(w.letter, w.form);
            QMetaObject::invokeMethod(
                box_.data(),
                [box = box_, text = said.join(u' ')] {
                    if (box)
                        Announcer::of(box->window())->say(text);
                },
                Qt::QueuedConnection);
        }
        if (!name.refused.isEmpty()) {
            // Once the edit is done: the note measures the box as it then stands.
            QMetaObject::invokeMethod(
                note_,
                [note = note_, letters = letters(name.refused)] {
                    if (note)
                        note->refuse(letters);
                },
                Qt::QueuedConnection);
        }
        return Acceptable;
    }

private:
    // The refused text letter by letter, a letter with what belongs to it (an emoji's halves).
    static QStringList letters(const QString& text)
    {
        QStringList found;
        for (uint c : text.toUcs4())
            found << QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        return found;
    }

    QPointer<QLineEdit> box_;
    QPointer<RefusalNote> note_;
};
} // namespace

Latin1Name latin1Form(const QString& text, qsizetype room)
{
    Latin1Name name;
    // Composed first, so that a letter typed as letter and mark ("e" and an acute) is one.
    for (uint c : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (room >= 0 && name.kept.size() >= room)
            break;
        // A control character is no letter; the files would keep it and no window could show it.
        if (QChar::category(c) == QChar::Other_Control)
            continue;
        // A mark left alone, an invisible format character (a joiner, a direction mark) or
        // a variation selector: none is a letter, none is lost.
        if (c > 0xFF && (isMark(c) || QChar::category(c) == QChar::Other_Format))
            continue;
        QString form = c <= 0xFF ? QString(QChar(char16_t(c))) : nearestForm(char32_t(c));
        if (form.isEmpty()) {
            name.refused += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
            continue;
        }
        if (c > 0xFF) {
            const Latin1Name::Written w{QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1), form};
            if (!name.written.contains(w))
                name.written << w;
        }
        // Blanks before the first letter: the files read a name back without them.
        if (name.kept.isEmpty())
            while (form.startsWith(u' '))
                form.remove(0, 1);
        name.kept += form;
    }
    if (room >= 0)
        name.kept.truncate(room);
    return name;
}

void makeNameBox(QLineEdit* box)
{
    box->setMaxLength(15);
    box->setValidator(new NameValidator(box));
}

} // namespace gx
