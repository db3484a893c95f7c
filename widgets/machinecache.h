#pragma once

#include <QString>

namespace widgets {

// Work kept from run to run in the user's cache, for as long as what decides it holds: how
// texts measure and draw here (Qt, the platform, the screen's resolution, the default face's
// advance, fontconfig's caches and settings). Each such way has a folder of its own, so that
// tests on other screens or a second display do not wipe out each other's; a way not used
// for long is forgotten.
namespace MachineCache {

// What decides the measurements and drawings on this machine now.
QString fingerprint();
// This way's folder, made if it was not; empty where none can be made.
QString folder();
// Written whole under its name in the folder, or not at all.
bool write(const QString &name, const QByteArray &data);

} // namespace MachineCache

} // namespace widgets
