#include "table/Models/CEmoticonsData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

#include "PokerCommon/Helpers/PackImages.h"
#include "lobby/SharedQml/StoreChanged.h"

namespace {

// A fresh store for every read or write, so that every table sees the
// choices another table wrote.
std::unique_ptr<QSettings> OpenStore()
{
    QString organisation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!organisation.isEmpty())
        organisation += QStringLiteral("/default_config.ini");
    return std::make_unique<QSettings>(organisation, QString());
}

QJsonArray StoredArray(QSettings& store, const QString& key)
{
    const QString text = store.value(key).toString();
    if (text.isEmpty())
        return {};
    return QJsonDocument::fromJson(text.toUtf8()).array();
}

void WriteArray(QSettings& store, const QString& key, const QJsonArray& array)
{
    store.setValue(key, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    store.sync();
}

} // namespace

CEmoticonsData::CEmoticonsData(QObject* parent) : QObject(parent)
{
    for (int p = 1; p <= 8; ++p)
        m_Slots[p] = &m_Items[p - 1];
    connect(this, &CEmoticonsData::signalInitiateEmoticonMenu, this, &CEmoticonsData::slotInitiateEmoticonMenu);
    connect(this, &CEmoticonsData::signalEmoticonClicked, this, &CEmoticonsData::slotEmoticonClicked);
    connect(this, &CEmoticonsData::signalOpenSecondaryMenu, this, &CEmoticonsData::slotOpenSecondaryMenu);
    connect(this, &CEmoticonsData::signalPopupClosed, this, &CEmoticonsData::slotPopupClosed);
    connect(this, &CEmoticonsData::signalBackButtonClicked, this, &CEmoticonsData::slotBackButtonClicked);
    connect(this, &CEmoticonsData::signalForceCloseEmoticonMenu, this, &CEmoticonsData::slotForceCloseEmoticonMenu);
}

CEmoticonItemData* CEmoticonsData::ItemAt(int position)
{
    const auto it = m_Slots.find(position);
    return it == m_Slots.end() ? nullptr : it->second;
}

void CEmoticonsData::UpdateEmoticon(CEmoticonItemData* item, int id)
{
    if (!item)
        return;
    item->SetEmoticonID(id);
    item->SetImageURL(GetEmoticonImageURL(id, m_sPromoSetName.toStdString()));
    const QString phrase = GetEmoticonPhrase(id);
    item->SetPhrase(phrase);
    item->SetHasPhrase(!phrase.isEmpty());
}

void CEmoticonsData::slotInitiateEmoticonMenu(QString sNickname)
{
    m_sSettingsKey = sNickname + QStringLiteral("_emoticons");
    InitEmoticonItems();
}

void CEmoticonsData::InitEmoticonItems()
{
    const auto store = OpenStore();
    const bool usable = store->status() == QSettings::NoError;
    const QJsonArray stored = usable ? StoredArray(*store, m_sSettingsKey) : QJsonArray();
    if (!stored.isEmpty()) {
        for (const QJsonValue& value : stored) {
            const QJsonObject entry = value.toObject();
            if (entry.isEmpty())
                continue;
            const int position = entry.value(QStringLiteral("iPosition")).toInt(0);
            if (!entry.contains(QStringLiteral("iEmoticonID")))
                continue;
            const int id = entry.value(QStringLiteral("iEmoticonID")).toInt(0);
            CEmoticonItemData* item = ItemAt(position);
            if (position <= 0 || id <= 0 || !item)
                continue;
            item->SetVisible(true);
            item->SetInitialPosition(position);
            item->SetSelected(false);
            UpdateEmoticon(item, id);
        }
        return;
    }
    QJsonArray defaults;
    for (const auto& [p, item] : m_Slots) {
        item->SetInitialPosition(p);
        const int current = item->GetEmoticonID();
        item->SetVisible(true);
        item->SetPosition(p);
        item->SetSelected(false);
        UpdateEmoticon(item, current != 0 ? current : p * 100);
        if (usable)
            defaults.append(QJsonObject{{QStringLiteral("iPosition"), item->GetInitialPosition()},
                                        {QStringLiteral("iEmoticonID"), item->GetEmoticonID()}});
    }
    WriteArray(*store, m_sSettingsKey, defaults);
}

void CEmoticonsData::slotEmoticonClicked(int iInitialPosition, int iEmoticonID, bool bSecondaryMenuActive)
{
    if (bSecondaryMenuActive) {
        UpdateEmoticon(ItemAt(iInitialPosition), iEmoticonID);
        const auto store = OpenStore();
        if (store->status() == QSettings::NoError) {
            QJsonArray rewritten;
            for (const QJsonValue& value : StoredArray(*store, m_sSettingsKey)) {
                const QJsonObject entry = value.toObject();
                if (entry.isEmpty())
                    continue;
                QJsonObject copy;
                if (entry.contains(QStringLiteral("iPosition")))
                    copy.insert(QStringLiteral("iPosition"), entry.value(QStringLiteral("iPosition")));
                if (entry.contains(QStringLiteral("iEmoticonID"))) {
                    const bool chosen = entry.value(QStringLiteral("iPosition")).toInt(0) == iInitialPosition;
                    copy.insert(QStringLiteral("iEmoticonID"),
                                chosen ? QJsonValue(iEmoticonID) : entry.value(QStringLiteral("iEmoticonID")));
                }
                rewritten.append(copy);
            }
            if (!rewritten.isEmpty())
                WriteArray(*store, m_sSettingsKey, rewritten);
        }
    }
    emit signalUpdateEmoticonMenu(iInitialPosition, iEmoticonID);
}

void CEmoticonsData::slotOpenSecondaryMenu(int iPos)
{
    SetSecondaryMenuActive(true);
    for (CEmoticonItemData& item : m_Items) {
        item.SetVisible(false);
        item.SetSelected(false);
    }
    const CEmoticonItemData* shown = ItemAt(iPos);
    const int current = shown ? shown->GetEmoticonID() : 0;
    for (int k = 0; k < 4; ++k) {
        // The group's variants take its slot and the three after it, wrapping.
        CEmoticonItemData* item = ItemAt(((iPos - 1 + k) % 8 + 8) % 8 + 1);
        if (!item)
            continue;
        const int id = iPos * 100 + k;
        item->SetInitialPosition(iPos);
        item->SetVisible(true);
        item->SetSelected(id == current);
        UpdateEmoticon(item, id);
    }
}

void CEmoticonsData::slotPopupClosed()
{
    SetSecondaryMenuActive(false);
    InitEmoticonItems();
}

void CEmoticonsData::slotBackButtonClicked()
{
    SetSecondaryMenuActive(false);
    InitEmoticonItems();
}

void CEmoticonsData::UpdateEmoticonMenu(int iInitialPosition, int iEmoticonID)
{
    if (m_bSecondaryMenuActive) {
        for (CEmoticonItemData& item : m_Items)
            if (item.GetVisible())
                item.SetSelected(item.GetInitialPosition() == iInitialPosition && item.GetEmoticonID() == iEmoticonID);
        return;
    }
    UpdateEmoticon(ItemAt(iInitialPosition), iEmoticonID);
}

void CEmoticonsData::SetPromoAvatarEmoticons(const QString& name)
{
    m_sPromoSetName = name;
    for (const auto& [p, item] : m_Slots)
        UpdateEmoticon(item, item->GetEmoticonID());
    if (!name.isEmpty()) {
        SPromoAvatarUrlData urls;
        GetPromoAvatarUrlData(name.toStdString(), urls);
        if (!urls.m_sPlayerEmojiAvatar.empty() && !urls.m_sPlayerEmojiAvatarClick.empty()) {
            SetEmojiAvatarImageUrl(QUrl(QString::fromStdString(urls.m_sPlayerEmojiAvatar)));
            SetEmojiAvatarImageClickUrl(QUrl(QString::fromStdString(urls.m_sPlayerEmojiAvatarClick)));
        }
        return;
    }
    SetEmojiAvatarImageUrl(QUrl(QStringLiteral("qrc:/Images/TableUI/tbl_player_emoji_avatar")));
    SetEmojiAvatarImageClickUrl(QUrl(QStringLiteral("qrc:/Images/TableUI/tbl_player_emoji_avatar_click")));
}

void CEmoticonItemData::SetInitialPosition(int v)
{
    StoreChanged(this, m_iInitialPosition, v, &CEmoticonItemData::signalInitialPositionChanged);
}
void CEmoticonItemData::SetEmoticonID(int v)
{
    StoreChanged(this, m_iEmoticonID, v, &CEmoticonItemData::signalEmoticonIDChanged);
}
void CEmoticonItemData::SetEmoticonName(const QString& v)
{
    StoreChanged(this, m_sEmoticonName, v, &CEmoticonItemData::signalEmoticonNameChanged);
}
void CEmoticonItemData::SetVisible(bool v)
{
    StoreChanged(this, m_bVisible, v, &CEmoticonItemData::signalVisibleChanged);
}
void CEmoticonItemData::SetImageURL(const QUrl& v)
{
    StoreChanged(this, m_imageURL, v, &CEmoticonItemData::signalImageURLChanged);
}
void CEmoticonItemData::SetPhrase(const QString& v)
{
    StoreChanged(this, m_sPhrase, v, &CEmoticonItemData::signalPhraseChanged);
}
void CEmoticonItemData::SetHasPhrase(bool v)
{
    StoreChanged(this, m_bHasPhrase, v, &CEmoticonItemData::signalHasPhraseChanged);
}
void CEmoticonItemData::SetSelected(bool v)
{
    StoreChanged(this, m_bSelected, v, &CEmoticonItemData::signalSelectedChanged);
}

void CEmoticonsData::SetSecondaryMenuActive(bool v)
{
    StoreChanged(this, m_bSecondaryMenuActive, v, &CEmoticonsData::signalSecondaryMenuActiveChanged);
}
void CEmoticonsData::SetShowEmoticonsNewFeature(bool v)
{
    StoreChanged(this, m_bShowEmoticonsNewFeature, v, &CEmoticonsData::signalShowEmoticonsNewFeatureChanged);
}
void CEmoticonsData::SetEmojiAvatarImageUrl(const QUrl& v)
{
    StoreChanged(this, m_uEmojiAvatarImageUrl, v, &CEmoticonsData::signalEmojiAvatarImageUrlChanged);
}
void CEmoticonsData::SetEmojiAvatarImageClickUrl(const QUrl& v)
{
    StoreChanged(this, m_uEmojiAvatarImageClickUrl, v, &CEmoticonsData::signalEmojiAvatarImageClickUrlChanged);
}
