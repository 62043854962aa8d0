#pragma once

#include "PokerCommon/CommandHandlers/CPokerBaseCommandHandler.h"

struct SServerHandlerRow;

// Stands in the registry for a handler that is not built yet: the
// message is logged as unhandled and nothing else happens.
class CPendingCommandHandler : public CPokerBaseCommandHandler
{
public:
    explicit CPendingCommandHandler(const SServerHandlerRow& row) : m_row(row) {}
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override;
    const SServerHandlerRow& Row() const { return m_row; }

    static void LogUnhandled(const SServerHandlerRow& row, const CProtoLayerCommon* message);

private:
    const SServerHandlerRow& m_row;
};

// The same for a handler that derives from the table wrapper of its message:
// the table path works, the lobby-side handling is still missing.
template <class T>
class CPendingToTableHandler : public CPokerBaseCommandHandlerToTable<T>
{
public:
    explicit CPendingToTableHandler(const SServerHandlerRow& row) : m_row(row) {}
    void Handle(CPokerSharedPointer<CProtoLayerCommon> message) override
    {
        CPendingCommandHandler::LogUnhandled(m_row, message.get());
    }
    const SServerHandlerRow& Row() const { return m_row; }

private:
    const SServerHandlerRow& m_row;
};
