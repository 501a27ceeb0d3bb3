#pragma once
// Where local-network searches and address changes without log-in go: the application's
// settings "Search/TargetAddress" and "Search/TargetPort" (tests point them at 127.0.0.1).

#include <QByteArray>
#include <cstdint>

struct SearchTarget
{
    QByteArray address;
    uint16_t port = 0;
};

SearchTarget searchTarget();
