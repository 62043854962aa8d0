#pragma once

#include <QEvent>
#include <QSoundEffect>
#include <QString>
#include <QWidget>

#include <memory>

// The sound effect of one player.
class CPokerSoundsImpl : public QSoundEffect
{
    Q_OBJECT
public:
    explicit CPokerSoundsImpl(QObject* parent = nullptr) : QSoundEffect(parent) {}
    // ":/Sounds/fold" (a resource), a URL, or a local file path.
    void SetSource(const QString& path);
    // Loaded and ready: a sound still loading or failed is not started.
    bool CanBePlayed() const { return status() == QSoundEffect::Ready; }
};

// Plays one sound resource. Requests from any thread are posted to the
// player and carried out on the thread it lives on (the GUI thread).
class CPokerSounds : public QWidget
{
    Q_OBJECT
public:
    static constexpr QEvent::Type kPlayEventType = QEvent::Type(2503);
    static constexpr QEvent::Type kStopEventType = QEvent::Type(2504);
    // How long a stop from another thread waits for the player's thread.
    static constexpr int kDefaultStopWaitMs = 2000;

    // resource: ":/Sounds/fold" (a resource), a URL, or a local file path.
    explicit CPokerSounds(const QString& resource, QWidget* parent = nullptr);
    ~CPokerSounds() override;

    // volume from 0.0 to 1.0; starts the sound unless it is already playing.
    virtual void PlayWidgetSound(double volume);
    // On the player's thread stops at once. From another thread posts the
    // request and waits until the player's thread has stopped the sound, at
    // most the stop wait; returns false when that time ran out.
    virtual bool StopSound();

    // Stops the sound and forgets the effect: later plays do nothing, later
    // stops only confirm. GUI thread only, like the destructor.
    void Destory();

    void SetStopWaitMs(int ms) { m_iStopWaitMs = ms; }
    const QString& GetSoundResource() const { return m_sResource; }
    CPokerSoundsImpl* GetSoundEffect() const { return m_pEffect; }

    struct SStopState;

protected:
    bool event(QEvent* e) override;

private:
    QString m_sResource;
    // A child of this widget; null after Destory.
    CPokerSoundsImpl* m_pEffect = nullptr;
    std::shared_ptr<SStopState> m_pStopState;
    int m_iStopWaitMs = kDefaultStopWaitMs;
};
