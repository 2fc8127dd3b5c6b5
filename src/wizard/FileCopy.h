#pragma once

#include <QString>

// Copies source over target, replacing it whole. Files from a CD arrive read-only and a
// copy of them would stay so; the target is made writable (or removed) first and the
// copy is left writable, so that the next copy over it cannot fail silently. Every
// step is checked; a failure raises KvError naming the file and the cause, and leaves
// an existing target as it was whenever the write itself failed.
void kvCopyFileOver(const QString& source, const QString& target);
