#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace Ui {

class SchemeColours;

// Paints the window's controls in the colours of the desktop's scheme: at once, and again
// whenever the desktop changes its scheme while the window is open.
class SchemeFollower : public QObject
{
public:
    using Painter = std::function<void(const SchemeColours &)>;

    explicit SchemeFollower(QWidget &window);

    void follow(Painter painter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<Painter> m_painters;
};

} // namespace Ui
