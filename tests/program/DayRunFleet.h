#pragma once
// A fleet for the program test: `count` devices at loopback addresses where nothing answers
// (127.2.x.y, port 9, which no unprivileged program can listen on), seeded into a prepared
// program folder by kvseed, as the run command seeds its devices.

#include <QString>

// False (and `error`) when kvseed fails; `built` is the build's output folder.
bool seedFleet(const QString &built, const QString &folder, int count, QString *error);
