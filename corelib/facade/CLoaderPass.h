#pragma once
// The loader pass: the ordered list of load steps that fill the stores' memory from the files
// in the user folder after a log-in. Each step may also release its store when another user
// logs in, so that the next pass opens the new user's files and no cache keeps the old user's
// rows. Stores plug in by replacing the step of their name; a step without a store does nothing.

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

class CLoaderPass
{
public:
    struct Step
    {
        QString name;
        std::function<void()> load;
        std::function<void()> release;
    };

    // Appends a step; the pass runs the steps in the order they were added.
    void addStep(const QString &name, std::function<void()> load = {}, std::function<void()> release = {});
    // Gives the step of that name its functions; false when no step has the name.
    bool replaceStep(const QString &name, std::function<void()> load, std::function<void()> release = {});

    // Runs every step's load, in order. When `stop` is given it is asked before each step and
    // a true answer ends the pass there; false when the pass was ended early.
    bool run(const std::function<bool()> &stop = {}) const;
    // Runs every step's release, in reverse order.
    void releaseAll() const;

    QStringList stepNames() const;

private:
    std::vector<Step> m_steps;
};
