/*
 * Decides whether a finished log-in still belongs to the stored record and, if so, copies over
 * what it learnt. The functions take no lock themselves, so a store must hold its own around the
 * comparison and the copy.
 */
#include "ILoginDeviceStore.h"

#include <cstring>

namespace {

template <std::size_t N> bool sameText(const char (&a)[N], const char (&b)[N])
{
    // Stops at the terminator or after N characters, so a completely filled array without a
    // terminator isn't read past its end.
    return strncmp(a, b, N) == 0;
}

} // namespace

bool sameLoginTarget(const Zabrel_DeviceInfo &a, const Zabrel_DeviceInfo &b)
{
    return a.ID == b.ID && sameText(a.Address, b.Address) && a.Port == b.Port && sameText(a.UserName, b.UserName)
           && sameText(a.Password, b.Password) && sameText(a.CloudID, b.CloudID) && a.LoginType == b.LoginType
           && a.Vendor == b.Vendor;
}

bool mergeLearntLoginFacts(Zabrel_DeviceInfo &stored, const Zabrel_DeviceInfo &attempted,
                           const Zabrel_DeviceInfo &learnt, int32_t loginId, bool *countsChanged)
{
    // On a mismatch neither the record nor countsChanged is written.
    if (!sameLoginTarget(stored, attempted))
        return false;
    // Worked out before the copies below, which would make both sides equal.
    const bool changed = stored.AnalogChan != learnt.AnalogChan || stored.DigitalChan != learnt.DigitalChan
                         || stored.AlarmChan != learnt.AlarmChan;
    if (countsChanged)
        *countsChanged = changed;
    stored.AnalogChan = learnt.AnalogChan;
    stored.DigitalChan = learnt.DigitalChan;
    stored.AlarmInputChan = learnt.AlarmInputChan;
    stored.AlarmChan = learnt.AlarmChan;
    stored.DeviceType = learnt.DeviceType;
    std::memcpy(stored.CloudID, learnt.CloudID, sizeof stored.CloudID);
    // Forces a terminator in case the learnt array was filled to its last byte.
    stored.CloudID[sizeof stored.CloudID - 1] = '\0';
    std::memcpy(stored.Reserved416, learnt.Reserved416, sizeof stored.Reserved416);
    stored.Reserved416[sizeof stored.Reserved416 - 1] = '\0';
    stored.LoginStatus = learnt.LoginStatus;
    stored.LoginID = loginId;
    return true;
}
