// A picture drawn from one of the game's SVG resources, sharp at any scale; it takes clicks.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

namespace gx {

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(const QString& resource, QWidget* parent = nullptr);
    void setResource(const QString& resource);
    QString resource() const { return resource_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A picture that takes the focus is pressed by Enter and Space as by a click.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString resource_;
};

// A window icon drawn from one of the game's SVG resources at the sizes a desktop asks a
// scalable icon for (iconSides), kept as pictures are, so showing a window draws no SVG.
inline constexpr int iconSides[] = {16, 32, 64, 128};
QIcon pictureIcon(const QString& resource);

// Keeps the pictures drawn so far for the next run now. The game keeps them by itself once a
// window has painted with them, and as it ends.
void keepDrawnPictures();

} // namespace gx
