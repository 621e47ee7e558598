#pragma once

/// Software GL keeps the code that it compiles shaders to in a cache on disk, and maps that cache's index into memory.
/// The index is made full size at once but given room on the disk only as its pages are first written, so on a disk
/// without that room the first shader ends the program with a bus error instead of a message.
namespace ShaderCache {

/// Turns the driver's cache off when the disk that it is kept on has too little room. Call it before GL is opened,
/// since the driver reads its settings then.
void TurnOffWhereThereIsNoRoom();
/// Whether the driver's cache holds nothing yet, as on a new player's first launch: its folder is missing, empty, or
/// holds only the index that the driver writes as the display opens.
/// False where that cannot be told.
bool IsEmpty();

} // namespace ShaderCache
