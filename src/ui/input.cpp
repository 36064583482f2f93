#include "input.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QValidator>
#include <QWidget>

#include <algorithm>
#include <bit>
#include <utility>

#include "gametimer.h"
#include "messages.h"

namespace gx {

namespace {
class EscapeFilter : public QObject {
public:
    EscapeFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            action_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> action_;
};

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
    {U'\u2018', "'"},  {U'\u2019', "'"},  {U'\u201A', "'"}, {U'\u201B', "'"},
    {U'\u201C', "\""}, {U'\u201D', "\""}, {U'\u201E', "\""},
    {U'\u2010', "-"},  {U'\u2011', "-"},  {U'\u2012', "-"}, {U'\u2013', "-"}, {U'\u2014', "-"},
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
                const QList<uint> composed = QString::fromUcs4(letter.data(), letter.size())
                                                 .normalized(QString::NormalizationForm_C)
                                                 .toUcs4();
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

// The name boxes' rule as a validator: whatever comes in (a key, an input method, a paste, a
// screen reader) is shown as it will be stored.
class NameValidator : public QValidator {
public:
    NameValidator(QLineEdit* box, Messages& messages) : QValidator(box), box_(box), messages_(messages)
    {
        // The box comes once the handler that typed has returned and no other box is open.
        report_ = new GameTimer(this, 0);
        connect(report_, &GameTimer::timeout, this, &NameValidator::report);
    }

    State validate(QString& input, int& pos) const override
    {
        const Latin1Name name = latin1Form(input);
        if (name.kept != input) {
            pos = int(std::min(latin1Form(input.left(pos)).kept.size(), name.kept.size()));
            input = name.kept.left(box_->maxLength());
            pos = std::min(pos, int(input.size()));
        }
        if (!name.refused.isEmpty()) {
            for (const QString& letter : letters(name.refused))
                if (!refused_.contains(letter))
                    refused_ << letter;
            if (!report_->isActive())
                report_->start();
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

    void report()
    {
        report_->stop();
        const QStringList letters = std::exchange(refused_, {});
        if (letters.isEmpty())
            return;
        //: %1 is the letters a player typed into a name that the game cannot keep, one after the
        //: other with blanks between them; the count is how many.
        messages_.info(QCoreApplication::translate(
                           "gx::NameBox",
                           "A name can hold only letters of the Latin alphabet: %1 cannot be kept.", nullptr,
                           int(letters.size()))
                           .arg(letters.join(u' ')),
                       QStringLiteral("Gallivex"));
    }

    QLineEdit* box_;
    Messages& messages_;
    GameTimer* report_;
    mutable QStringList refused_; // refused since the last box
};
} // namespace

void onEscape(std::initializer_list<QWidget*> controls, std::function<void()> action)
{
    for (QWidget* control : controls)
        control->installEventFilter(new EscapeFilter(control, action));
}

Latin1Name latin1Form(const QString& text)
{
    Latin1Name name;
    // Composed first, so that a letter typed as letter and mark ("e" and an acute) is one.
    for (uint c : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (c <= 0xFF) {
            name.kept += QChar(char16_t(c));
            continue;
        }
        // A mark left alone, an invisible format character (a joiner, a direction mark) or
        // a variation selector: none is a letter, none is lost.
        const auto category = QChar::category(c);
        if (isMark(c) || category == QChar::Other_Format)
            continue;
        if (const QString form = nearestForm(char32_t(c)); !form.isEmpty())
            name.kept += form;
        else
            name.refused += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    }
    return name;
}

void makeNameBox(QLineEdit* box, Messages& messages)
{
    box->setMaxLength(15);
    box->setValidator(new NameValidator(box, messages));
}

} // namespace gx
