#pragma once

#include <QByteArray>
#include <QStringList>

class Form1;
namespace Toolkit {
class ListBox;
}

// A well-formed feed of count matches, "Team N v Rest", for tests of long lists.
QByteArray feedWithItems(int count);

// Runs a timer's handler as its tick would and waits, at most boundMs, for the load it
// starts to end. False when no load ended in time.
bool runLoad(Form1 &form, void (Form1::*handler)(), int boundMs = 10'000);

// The texts of the list's rows, in order.
QStringList rowsOf(const Toolkit::ListBox &list);
