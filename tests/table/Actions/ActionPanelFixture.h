#pragma once

// The action panel's controller over the data objects its QML would make,
// with a receiver that keeps what the panel sends up.

#include "table/Actions/ActionButtonData.h"
#include "table/Actions/ActionPanelNotifications.h"
#include "table/Actions/CTableActionButtonsPanelGui.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>

#include <memory>
#include <string>
#include <vector>

class CPanelRequestRecorder : public RIraviCommandObject
{
public:
    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool) override
    {
        QMutexLocker guard(&m_lock);
        m_requests.push_back(p);
    }

    template <class T>
    std::vector<const T*> All() const
    {
        QMutexLocker guard(&m_lock);
        std::vector<const T*> found;
        for (const auto& request : m_requests)
            if (const auto* typed = dynamic_cast<const T*>(request.get()))
                found.push_back(typed);
        return found;
    }
    std::vector<std::string> DebugLines() const
    {
        std::vector<std::string> lines;
        for (const auto* line : All<CPokerSendDebugStringToServer>())
            lines.push_back(line->GetDebugString());
        return lines;
    }

private:
    mutable QMutex m_lock;
    std::vector<CPokerSharedPointer<RIraviShareCommunication>> m_requests;
};

// The named objects the panel's QML provides, in a plain object tree.
class CActionPanelDataTree
{
public:
    CActionPanelDataTree()
    {
        m_root.setObjectName(QStringLiteral("dataRoot"));
        auto* panel = new QObject(&m_root);
        panel->setObjectName(QStringLiteral("actionButtons"));
        new CActionButtonsData(panel);
        panel->findChild<CActionButtonsData*>()->setObjectName(QStringLiteral("actionButtonsData"));
        const char* buttons[] = {"actionButtonPos1",      "actionButtonPos2",       "actionButtonPos3",
                                 "actionButtonPos4",      "actionButtonIamBack",    "actionButtonUnregister",
                                 "actionButtonSpeedFold", "actionButtonSpeedFoldAndWatch", "actionButtonNextSpeedHand",
                                 "bettingButtonPos1",     "bettingButtonPos2",      "bettingButtonPos3",
                                 "bettingButtonPos4"};
        for (const char* name : buttons)
            Holder(panel, name, new CActionButtonDesktopData, "ActionButtonDesktopData");
        Holder(panel, "actionButtonTimeBank", new CActionButtonTimeBankData, "ActionButtonTimeBankData");
        Holder(panel, "TableActionButtonSliderArea", new CActionButtonSliderAreaData, "ActionButtonSliderAreaData");
    }
    QObject* Root() { return &m_root; }

private:
    static void Holder(QObject* panel, const char* name, QObject* data, const char* dataName)
    {
        auto* holder = new QObject(panel);
        holder->setObjectName(QString::fromLatin1(name));
        data->setParent(holder);
        data->setObjectName(QString::fromLatin1(dataName));
    }
    QObject m_root;
};

class CActionPanelFixtureBase
{
protected:
    CActionPanelFixtureBase() : m_pPanel(new CTableActionButtonsPanelGui(&m_receiver))
    {
        m_pPanel->AttachDataRoot(m_tree.Root());
    }
    ~CActionPanelFixtureBase() { delete m_pPanel; }

    // Hands a table notification to the panel as its module would and lets
    // the GUI thread carry out what it posted.
    void Send(RIraviShareCommunication* notification)
    {
        m_pPanel->Command(CPokerSharedPointer<RIraviShareCommunication>(notification), true);
        QCoreApplication::sendPostedEvents(m_pPanel);
    }
    CActionButtonDesktopData* Button(EActionButtonsType type) { return m_pPanel->GetActionButtonData(type); }

    CPanelRequestRecorder m_receiver;
    CActionPanelDataTree m_tree;
    CTableActionButtonsPanelGui* m_pPanel;
};
