#pragma once

#include <map>
#include <string>
#include <vector>

#include "PokerCommon/Core/CPokerSharedNotification.h"

class QObject;
class QQmlApplicationEngine;
class QTimer;
// Asks a module (or the central handler's GUI companion) to create its GUI on the given QML engine.
class CPokerCreateModuleNotification : public CPokerSharedNotification
{
public:
    static CPokerCreateModuleNotification* Construct(EPokerNotifications id, EPokerModules type, unsigned long long code)
    {
        return new CPokerCreateModuleNotification(id, type, code);
    }
    static void Destruct(CPokerCreateModuleNotification* object) { delete object; }

    std::string GetNotificationIDStr() const override { return "CPokerCreateModuleNotification"; }

    QQmlApplicationEngine* GetGuiEngine() const { return m_pGuiEngine; }
    void SetGuiEngine(QQmlApplicationEngine* value) { m_pGuiEngine = value; }
    // For a tournament lobby: the main lobby's QML root and its lobby data root.
    QObject* GetGuiRoot() const { return m_pGuiRoot; }
    void SetGuiRoot(QObject* value) { m_pGuiRoot = value; }
    QObject* GetMainLobbyDataRoot() const { return m_pMainLobbyDataRoot; }
    void SetMainLobbyDataRoot(QObject* value) { m_pMainLobbyDataRoot = value; }
    // For the main lobby: the timer object of the central handler's common timer.
    QTimer* GetQtCommonTimer() const { return m_pQtCommonTimer; }
    void SetQtCommonTimer(QTimer* value) { m_pQtCommonTimer = value; }
    // Key/value data a table window hands its GUI at creation; "moduleID"
    // names the child a GUI asks its module to create.
    void AddCreateData(const std::string& key, const std::string& value) { m_mapCreateData[key] = value; }
    const std::map<std::string, std::string>& GetCreateData() const { return m_mapCreateData; }
    std::string GetCreateData(const std::string& key) const
    {
        const auto it = m_mapCreateData.find(key);
        return it == m_mapCreateData.end() ? std::string() : it->second;
    }
    // The table's style type and the external style types and themes it may use.
    const std::string& GetTableStyleType() const { return m_sTableStyleType; }
    void SetTableStyleType(const std::string& value) { m_sTableStyleType = value; }
    const std::vector<std::string>& GetExternalTableStyleType() const { return m_vecExternalTableStyleType; }
    void SetExternalTableStyleType(const std::vector<std::string>& value) { m_vecExternalTableStyleType = value; }
    const std::vector<std::string>& GetThemesForTableType() const { return m_vecThemesForTableType; }
    void SetThemesForTableType(const std::vector<std::string>& value) { m_vecThemesForTableType = value; }

protected:
    CPokerCreateModuleNotification(EPokerNotifications id, EPokerModules type, unsigned long long code)
        : CPokerSharedNotification(id, type, code)
    {
    }

private:
    QQmlApplicationEngine* m_pGuiEngine = nullptr;
    QObject* m_pGuiRoot = nullptr;
    QObject* m_pMainLobbyDataRoot = nullptr;
    QTimer* m_pQtCommonTimer = nullptr;
    std::map<std::string, std::string> m_mapCreateData;
    std::string m_sTableStyleType;
    std::vector<std::string> m_vecExternalTableStyleType;
    std::vector<std::string> m_vecThemesForTableType;
};
