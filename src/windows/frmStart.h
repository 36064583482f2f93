// frmStart: the start window, the first thing a player sees; its load writes the start values.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/gamewindow.h"
#include "ui/picture.h"

namespace gx {

class frmStart : public GameWindow {
    Q_OBJECT
public:
    explicit frmStart(Context& context);

    QLabel* Label3;
    QWidget* Shape1;
    Picture* Image1;
    QLabel* Label1;
    QPushButton* Command1;

private:
    void Form_Load();
    void Command1_Click();
};

} // namespace gx
