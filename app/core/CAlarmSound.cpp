#include "IAlarmSound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace {

// One sound effect per file, kept for the next alarm of its type.
class CSoundEffectPlayer : public IAlarmSound
{
public:
    void play(const QString &file) override
    {
        if (!QFileInfo::exists(file))
            return;
        QSoundEffect *&effect = m_effects[file];
        if (effect == nullptr) {
            effect = new QSoundEffect(QCoreApplication::instance()); // released with the application
            effect->setSource(QUrl::fromLocalFile(file));
        }
        effect->play();
    }

private:
    QHash<QString, QSoundEffect *> m_effects;
};

IAlarmSound *g_override = nullptr;

} // namespace

IAlarmSound &IAlarmSound::instance()
{
    if (g_override != nullptr)
        return *g_override;
    static CSoundEffectPlayer player;
    return player;
}

void IAlarmSound::setInstance(IAlarmSound *sound)
{
    g_override = sound;
}
