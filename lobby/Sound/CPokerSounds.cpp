#include "lobby/Sound/CPokerSounds.h"

#include "PokerCommon/Logging/Log.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <mutex>

// Shared with waiting threads so that a wait outlives the player safely.
struct CPokerSounds::SStopState
{
    std::mutex mutex;
    std::condition_variable cv;
    unsigned long long requested = 0;
    unsigned long long done = 0;
};

namespace {

QUrl SoundUrl(const QString& resource)
{
    if (resource.startsWith(QLatin1String(":/")))
        return QUrl(QLatin1String("qrc") + resource);
    if (resource.contains(QLatin1String("://")) || resource.startsWith(QLatin1String("qrc:")))
        return QUrl(resource);
    return QUrl::fromLocalFile(resource);
}

class CPlaySoundEvent : public QEvent
{
public:
    explicit CPlaySoundEvent(double volume) : QEvent(CPokerSounds::kPlayEventType), m_dVolume(volume) {}
    double m_dVolume;
};

// Marks its request done when it goes away: after the player handled it, or
// when the player was deleted with the request still queued (its sound then
// ended with it).
class CStopSoundEvent : public QEvent
{
public:
    CStopSoundEvent(std::shared_ptr<CPokerSounds::SStopState> state, unsigned long long id)
        : QEvent(CPokerSounds::kStopEventType), m_pState(std::move(state)), m_uId(id)
    {
    }
    ~CStopSoundEvent() override
    {
        {
            std::lock_guard<std::mutex> lock(m_pState->mutex);
            if (m_pState->done < m_uId)
                m_pState->done = m_uId;
        }
        m_pState->cv.notify_all();
    }

private:
    std::shared_ptr<CPokerSounds::SStopState> m_pState;
    unsigned long long m_uId;
};

} // namespace

void CPokerSoundsImpl::SetSource(const QString& path)
{
    setSource(SoundUrl(path));
}

CPokerSounds::CPokerSounds(const QString& resource, QWidget* parent)
    : QWidget(parent), m_sResource(resource), m_pEffect(new CPokerSoundsImpl(this)),
      m_pStopState(std::make_shared<SStopState>())
{
    m_pEffect->SetSource(resource);
}

CPokerSounds::~CPokerSounds()
{
    // Never waits: a stop queued to a player being destroyed could not run.
    if (m_pEffect && QThread::currentThread() == thread() && m_pEffect->isPlaying())
        m_pEffect->stop();
}

void CPokerSounds::Destory()
{
    StopSound();
    m_pEffect = nullptr;
}

void CPokerSounds::PlayWidgetSound(double volume)
{
    QCoreApplication::postEvent(this, new CPlaySoundEvent(volume));
}

bool CPokerSounds::StopSound()
{
    if (QThread::currentThread() == thread()) {
        if (m_pEffect && m_pEffect->isPlaying())
            m_pEffect->stop();
        return true;
    }
    // Nothing of the player is touched after the post: it may be gone by then.
    std::shared_ptr<SStopState> state = m_pStopState;
    const int waitMs = m_iStopWaitMs;
    const QByteArray name = m_sResource.toUtf8();
    unsigned long long id = 0;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        id = ++state->requested;
    }
    QCoreApplication::postEvent(this, new CStopSoundEvent(state, id));
    // Bounded: a busy or finished GUI thread must not hold the caller forever.
    std::unique_lock<std::mutex> lock(state->mutex);
    const bool stopped = state->cv.wait_for(lock, std::chrono::milliseconds(waitMs),
                                            [&] { return state->done >= id; });
    if (!stopped) {
        Log(LOGGER_MODULE_SHR, LOGGER_LEVEL_WRN, "%s: stop of [%s] not confirmed within %d ms\n",
            "CPokerSounds::StopSound", name.constData(), waitMs);
    }
    return stopped;
}

bool CPokerSounds::event(QEvent* e)
{
    if (e->type() == kPlayEventType) {
        if (!m_pEffect)
            return true;
        m_pEffect->setVolume(float(static_cast<CPlaySoundEvent*>(e)->m_dVolume));
        // A playing sound is not restarted; one not ready yet is dropped.
        if (!m_pEffect->isPlaying() && m_pEffect->CanBePlayed())
            m_pEffect->play();
        return true;
    }
    if (e->type() == kStopEventType) {
        // The waiting caller is released when the event is destroyed.
        if (m_pEffect && m_pEffect->isPlaying())
            m_pEffect->stop();
        return true;
    }
    return QWidget::event(e);
}
