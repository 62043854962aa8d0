#pragma once

// The pre-action panel's controller: the server's list of pre-selectable
// actions becomes up to five check boxes; the player's ticks go up as
// pre-selections, and a tick survives the server's updates by the sequence
// rule. Command() runs on the table's thread, customEvent() on the GUI thread.

#include "PokerCommon/Core/RIraviCommandObject.h"
#include "notifications/TableMessages/TableCommandNotifications.h"
#include "table/Actions/CCommandTarget.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <array>
#include <map>
#include <utility>

class CTablePSOBButtonData;
class CTableWaitForBBButtonData;

class CTablePSOBButtonsGui : public QObject, public CPokerCommandObject
{
    Q_OBJECT

public:
    static constexpr int kSlots = 5;
    // Action code -> (amount, checked) as last shown or clicked.
    using TCheckedMap = std::map<int, std::pair<long long, bool>>;

    explicit CTablePSOBButtonsGui(RIraviCommandObject* receiver);

    void Command(CPokerSharedPointer<RIraviShareCommunication> p, bool flag) override;
    void Delete() override;

    void SetBigBlind(long long bigBlind);
    void SetBetType(int betType);
    void AttachDataRoot(QObject* dataRoot);
    CTablePSOBButtonData* Slot(int slot) const;
    CTableWaitForBBButtonData* WaitForBB() const { return m_pWaitForBB.data(); }
    TCheckedMap CheckedMap() const;

    // Maps with "action" and "buttons" ("minAmount", "maxAmount", "selectorState").
    void SetPSOB(const QList<QVariant>& actions);
    void ProcessPSOBAction(bool checked, int action, long long amount);

public Q_SLOTS:
    void slotPSOBAction(CTablePSOBButtonData* dataHolder, bool bChecked, int iAction, QVariant iAmount);
    void slotWaitForBBButton(bool bChecked);

protected:
    void customEvent(QEvent* event) override;

private:
    struct SFillEvent;
    void PostReset();
    void SetWaitForBB(bool show, bool checked);
    void ResetAll();
    void ProcessCheckPSOB(const TCheckedMap& previous, int slot, int code, long long amount, bool checked);

    mutable QMutex m_lock;
    CCommandTarget m_target;
    TCheckedMap m_mapChecked;
    long long m_llCurrentBigBlind = 0;
    int m_iBetType = -1;
    size_t m_uDiscardCards = 0;
    bool m_bSelfSitOut = false;

    std::array<QPointer<CTablePSOBButtonData>, kSlots> m_Slots{};
    QPointer<CTableWaitForBBButtonData> m_pWaitForBB;
};
