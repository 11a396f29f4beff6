#pragma once

#include "feed/userchoices.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <optional>

class QWidget;

namespace App {

// Where the user last dragged the window, kept in the settings file ("position=X,Y") for the
// next start. Saved once the window has settled after a drag, not on every pointer move.
// Where the compositor alone places windows (Wayland) there is nothing to keep.
class WindowPlace : public QObject
{
    Q_OBJECT

public:
    // How long the window must stay put after a move before its place is saved.
    static constexpr int settleMs = 500;

    WindowPlace(QWidget &window, Feed::UserChoices &choices, QObject *parent = nullptr);

    // The place saved last time, if any; the window still checks that a screen shows it.
    std::optional<QPoint> saved() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save();

    QWidget &m_window;
    Feed::UserChoices &m_choices;
    QTimer m_settle;
    bool m_kept;
    bool m_watchingPointer = false;
    // A press in the window makes the moves that follow the user's drag.
    bool m_dragging = false;
};

// "X,Y" as written in the settings file.
using Feed::placeFrom;
using Feed::placeText;

} // namespace App
