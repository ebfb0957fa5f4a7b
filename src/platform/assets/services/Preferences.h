#pragma once

#include <string>
#include <string_view>

// Short texts kept between runs, in the persistent folder. Keys and values may hold any bytes.
// Every change is in the file at once, so neither an abrupt quit nor a kill loses it, and it costs
// the same however many the store holds. One client at a time keeps its changes there: one that
// finds the folder taken keeps them only until it quits, and says so.
namespace Vesk::Preferences {

bool Has(std::string_view key);

// The empty text when the key holds nothing.
std::string Get(std::string_view key);

void Set(std::string_view key, std::string_view value);
void Remove(std::string_view key);

// Starts making the changes so far outlast a power cut as well, on a thread of its own, when the
// last sync was long enough ago, and returns at once; otherwise a later call does. The program
// calls it at the end of each frame.
void StartSyncIfDue();

// Makes the disk hold every change before it returns. The program calls it when it pauses and
// when it quits.
void SyncAndWait();

// Makes the disk hold every change, and lets the store go with its sync thread and its claim on
// the folder; the next use opens it again. The program calls it when it ends.
void Close();

// The same as SyncAndWait for a program that has run out of memory: from any thread, with no lock
// and no allocation, while the store may be in the middle of a change. False when a change could
// not be written at all. Never throws.
bool SyncAtTheEnd() noexcept;

} // namespace Vesk::Preferences
