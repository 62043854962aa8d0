#pragma once
// The countdown shared by the dialog header and the gradient timer: the
// numbers to show (total down to 1), the index of the current one and the
// fraction of time left. The owner's one-second timer drives it.
#include <QStringList>

struct SCountdownState
{
    QStringList model;
    int index = 0;
    double progress = 0.0;
    int left = 0;
    int total = 0;

    static QStringList NumbersDownFrom(int total)
    {
        QStringList numbers;
        for (int n = total; n >= 1; --n)
            numbers.append(QString::number(n));
        return numbers;
    }
    // The index that shows `left` seconds; applies when left > 0 or it is >= 0.
    bool IndexFor(int secondsLeft, int& out) const
    {
        out = total - secondsLeft;
        return secondsLeft > 0 || out >= 0;
    }
    double ProgressFor(int secondsLeft) const { return total == 0 ? 1.0 : double(secondsLeft) / double(total); }
};
