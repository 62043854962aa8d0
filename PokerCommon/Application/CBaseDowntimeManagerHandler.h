#pragma once

#include <QObject>

// Answers whether the device can reach the internet before the client tells
// the player that the poker service is down.
class CBaseDowntimeManagerHandler : public QObject
{
    Q_OBJECT
public:
    explicit CBaseDowntimeManagerHandler(QObject* parent = nullptr) : QObject(parent) {}
    virtual bool GetConnectedToInternet() = 0;
};
