#include "CLoaderPass.h"

void CLoaderPass::addStep(const QString &name, std::function<void()> load, std::function<void()> release)
{
    m_steps.push_back({name, std::move(load), std::move(release)});
}

bool CLoaderPass::replaceStep(const QString &name, std::function<void()> load, std::function<void()> release)
{
    for (Step &step : m_steps) {
        if (step.name == name) {
            step.load = std::move(load);
            step.release = std::move(release);
            return true;
        }
    }
    return false;
}

bool CLoaderPass::run(const std::function<bool()> &stop) const
{
    for (const Step &step : m_steps) {
        if (stop && stop())
            return false;
        if (step.load)
            step.load();
    }
    return true;
}

void CLoaderPass::releaseAll() const
{
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it) {
        if (it->release)
            it->release();
    }
}

QStringList CLoaderPass::stepNames() const
{
    QStringList names;
    for (const Step &step : m_steps)
        names.append(step.name);
    return names;
}
