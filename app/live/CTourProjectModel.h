#pragma once
// The working record of the tour project editor: which channel each of the 64 windows shows,
// loading a stored or a new project, binding and unbinding windows, and the checked save
// through the facade. The editor's widgets show what it holds and forward to it.

#include <optional>

#include <QString>

#include "core/CGlobalLogic.h"

class CTourProjectModel
{
public:
    enum class Bind { Done, NoDevice, ChannelTaken };

    // perWindowSeconds: the least stay time per shown window (Local/OneWndTourTime).
    explicit CTourProjectModel(int perWindowSeconds);

    int perWindowSeconds() const { return m_perWindow; }
    int editedId() const { return m_editedId; }
    const Zabrel_ProjectInfo &record() const { return m_record; }
    QString name() const;
    int stayTime() const { return int(m_record.Tour.StayTime); }
    int windowCount() const { return int(m_record.Tour.WndMode); }

    // A new project (id < 0: "Project" and the next number, 20 s, 4 windows, nothing bound) or
    // the stored project id; a stored project that cannot be read leaves the editor on a
    // project with nothing bound and edited id -1.
    void load(int id);

    bool isBound(int index) const;
    bool hasBoundWindow() const;
    // The text of a bound window; none when the window is free or its device cannot be read.
    std::optional<QString> label(int index) const;
    // Binds one window; a channel shown in another window (whatever its stream) is refused.
    Bind bind(int index, long device, int channel, int stream, QString *label = nullptr);
    void unbind(int index);
    void unbindAll();
    // Replaces the bindings by those of a view's first windowCount entries; entries whose
    // device is gone stay free. Refused (false) for a view of more than 64 windows.
    bool takeView(const Zabrel_ProjectInfo &view);

    // Checks and copies the editor's fields into the record; the toast of the first failure,
    // or an empty text.
    QString prepare(int shownWindows, const QString &stayText, const QString &typedName);
    // Stores the prepared record (edit or append); the library's result. A successful append
    // gives the record its id.
    int save();

private:
    int m_perWindow;
    int m_editedId = -1;
    Zabrel_ProjectInfo m_record{};
};
