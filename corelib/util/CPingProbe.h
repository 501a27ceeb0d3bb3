#pragma once
// Reachability probe: does an address answer at all? One ICMP echo over a datagram socket,
// else a raw socket, else a TCP connect to the device's port. Each call opens and closes its
// own socket, so any thread may probe at any time.

#include <atomic>
#include <cstdint>

#include <QByteArray>

enum class ProbeResult {
    Answered,   // an answer that belongs to this request arrived
    NoAnswer,   // the request went out and nothing answered in time
    Unavailable // the probe could not run (no socket, unknown host): says nothing either way
};

enum class ProbeMethod {
    Auto,         // datagram ICMP, else raw ICMP, else TCP connect
    IcmpDatagram, // unprivileged ICMP socket (net.ipv4.ping_group_range)
    IcmpRaw,      // raw ICMP socket (needs the raw-socket right)
    TcpConnect    // connect to the device's TCP port; a refusal is an answer too
};

// The seam the device log-in model and the data facade probe through; tests inject their own.
class IReachabilityProbe
{
public:
    virtual ~IReachabilityProbe() = default;
    virtual ProbeResult probe(const QByteArray &address, int timeoutMs, uint16_t tcpPort) = 0;
};

class CPingProbe : public IReachabilityProbe
{
public:
    explicit CPingProbe(ProbeMethod method = ProbeMethod::Auto);

    ProbeResult probe(const QByteArray &address, int timeoutMs, uint16_t tcpPort) override;

    // The method that answered the last probe that could run (Auto resolved), for diagnostics.
    ProbeMethod lastMethod() const { return m_lastMethod.load(); }

private:
    ProbeResult probeIcmp(uint32_t target, int timeoutMs, bool raw, bool *socketOpened);
    ProbeResult probeTcp(uint32_t target, int timeoutMs, uint16_t port);

    ProbeMethod m_method;
    std::atomic<ProbeMethod> m_lastMethod{ProbeMethod::Auto};
};

// The process-wide probe (a CPingProbe in Auto mode unless replaced).
IReachabilityProbe *reachabilityProbe();
// Replaces the process-wide probe (tests); null restores the default. Not owned.
void setReachabilityProbe(IReachabilityProbe *probe);

// One probe with the process-wide probe: true only when the address answered.
bool pingHost(const char *address, int timeoutMs, uint16_t tcpPort = 34567);
// True only when a probe ran and nothing answered: a probe that could not run never makes an
// address count as free.
bool addressLooksFree(const char *address, int timeoutMs, uint16_t tcpPort = 34567);
