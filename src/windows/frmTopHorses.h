// frmTopHorses: the top horses window, the fixed table of the ten horses' best times.
#pragma once

#include <QLabel>
#include <QPushButton>

#include <array>

#include "ui/gamewindow.h"

namespace gx {

class frmTopHorses : public GameWindow {
    Q_OBJECT
public:
    explicit frmTopHorses(Context& context);

    QLabel* Label1;                 // "Top Horses"
    QWidget* Table1;                // the ruled table
    std::array<QLabel*, 4> lblHead; // "1 Mile", "2 Miles", "3 Miles"; index 0 unused
    std::array<QLabel*, 11> lblRow; // "1." … "10."; index 0 unused
    std::array<QLabel*, 11> lblHorse;
    std::array<std::array<QLabel*, 4>, 11> lblTime; // [row][mile], mile 1 to 3
    QPushButton* cmdOK;

public slots:
    void cmdOK_Click();
};

} // namespace gx
