// frmHelp: the help window, one long page of help text moved by a scroll bar.
#pragma once

#include <QLabel>
#include <QScrollBar>

#include "ui/gamewindow.h"
#include "ui/readingtext.h"
#include "ui/picture.h"

namespace gx {

class frmHelp : public GameWindow {
    Q_OBJECT
public:
    explicit frmHelp(Context& context);

    QLabel* Label1;  // "Gallivex - Help Index"
    QWidget* Shape1; // the border round viewport and scroll bar
    QWidget* Frame1; // the viewport: clips the page
    QScrollBar* VScroll1;
    QWidget* Page; // the page, moved up 100 twips a scroll step
    QLabel* L;     // contents
    QLabel* L1;    // 1. System Requirements
    QLabel* L2;    // 2. Foreword
    QLabel* L3a;   // 3. Playing the game …
    Picture* P1;   // … the betting window
    QLabel* L3b;
    Picture* P2; // … the race window
    QLabel* L3c;
    QLabel* L4;          // 4. Followers
    ReadingText* reader; // the page as a screen reader reads it, with what the bets pay and the keys

    static constexpr int stepTwips = 100;

public slots:
    void VScroll1_Change(int value);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void buildReader();
    void showLine(const QRect& place);
};

} // namespace gx
