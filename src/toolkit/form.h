#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <optional>

namespace Toolkit {

// A top-level window built from a fixed layout. show() raises Load first, once, then shows
// the window where it was asked to be, or centred on its screen. The window hears pointer moves
// only where no control lies (the controls keep theirs to themselves). Tooltips show also while
// another window is the active one.
class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(QWidget *parent = nullptr);

    // Raises Load (the first time only), then shows the window with its top-left corner at
    // topLeft when a screen shows the window there, else centred.
    void loadAndShow(std::optional<QPoint> topLeft = std::nullopt);
    bool isUnloaded() const { return m_unloaded; }

    // The background picture, drawn unscaled from the top-left corner.
    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);

signals:
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position);
    // Load has run, as the window first shows.
    void loaded();
    void unloaded();

protected:
    virtual void onLoad() { }
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centreOnScreen();
    bool isOnAScreenAt(QPoint topLeft) const;

    QPixmap m_picture;
    bool m_loaded = false;
    bool m_unloaded = false;
};

// Runs every window event already waiting (paints, ticks, pointer events), then returns.
void processPendingEvents();

// Closes the window for good; when it is the last one, the program ends.
void unload(Form &form);

// Hands a control's context-menu request to its window, whose one menu serves every control
// alike: the controls keep the pointer to themselves, which also stops Qt from passing the
// request on.
void passContextMenuToWindow(QWidget &control, QContextMenuEvent *event);

} // namespace Toolkit
