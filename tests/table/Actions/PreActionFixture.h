#pragma once

// The objects the pre-action panel's QML provides, in a plain object tree.

#include "table/Actions/CTablePSOBButtonsGui.h"
#include "table/Actions/PreActionData.h"

#include <QObject>

class CPreActionDataTree
{
public:
    CPreActionDataTree()
    {
        auto* holder = new QObject(&m_root);
        holder->setObjectName(QStringLiteral("PSOBButtons"));
        for (int slot = 1; slot <= CTablePSOBButtonsGui::kSlots; ++slot) {
            auto* box = new QObject(holder);
            box->setObjectName(QStringLiteral("psobButtonPos%1").arg(slot));
            (new CTablePSOBButtonData(box))->setObjectName(QStringLiteral("PSOBButtonData"));
        }
        auto* wait = new QObject(holder);
        wait->setObjectName(QStringLiteral("WaitForBBButton"));
        (new CTableWaitForBBButtonData(wait))->setObjectName(QStringLiteral("WaitForBBButtonData"));
    }
    QObject* Root() { return &m_root; }

private:
    QObject m_root;
};
