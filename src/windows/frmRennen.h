// frmRennen: the race window, where the ten horses run and the finishing order is stored.
#pragma once

#include <QElapsedTimer>
#include <QLabel>

#include <array>

#include "ui/gamewindow.h"
#include "rules/race.h"
#include "ui/gametimer.h"
#include "ui/picture.h"

namespace gx {

class frmRennen : public GameWindow {
    Q_OBJECT
public:
    explicit frmRennen(Context& context);

    // The track.
    std::array<Picture*, 11> imgHorse{}; // by start number 1 to 10; index 0 unused
    QWidget* Line3;                      // the finish line
    QLabel* lblWeg;                      // the venue's distance
    QWidget* Line4;                      // upper edge of the track
    std::array<QWidget*, 1> Line1{};     // lower edge of the track

    // The panel.
    QWidget* panel;
    Picture* Image1;
    QLabel* Label1;
    QLabel* lblMinuten;
    QLabel* Label2;
    QLabel* lblSekunden;
    std::array<QLabel*, 11> placeNumber{}; // "1." … "10." (Label3 … Label12), by place
    std::array<QLabel*, 11> lblPlatz{};    // by place 1 to 10; index 0 unused

    GameTimer* tmrPferdeRichtigSetzen;
    GameTimer* tmrRenner;
    GameTimer* tmrSchlusszeit;

    // The race as the rules keep it; the pictures stand where its left edges say.
    int speed = 0;
    RaceState race;

public slots:
    void Image1_Click();
    void tmrPferdeRichtigSetzen_Timer();
    void tmrRenner_Timer();
    void tmrSchlusszeit_Timer();

public:
    // Draws the finish line once more at each tick, over the horses.
    void bline();

private:
    void sayLeader();
    void sayFinish();
    // How long the finished race stands before its results open, in ms.
    int resultsWait() const;
    void Form_Load();
    void placeHorses();
    void endOfRace();
    int ticks_ = 0;                 // race ticks so far: sets each horse's gallop frame
    QElapsedTimer sinceLeaderSaid_; // a screen reader names the leader every few seconds, no oftener
    bool finishSaid_ = false;       // the first three have been said
    QElapsedTimer sinceFinishSaid_;
    int finishSpeakingTime_ = 0; // ms a screen reader takes to say the first three, estimated
};

} // namespace gx
