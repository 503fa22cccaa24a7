#pragma once

// How one send of an inspection file to the console ended.
enum class TransferOutcome {
    Sent,           // every byte went out and the connection was closed
    NoTarget,       // the console's address or port is empty: nothing was tried
    InvalidPort,    // the port is not a number from 1 to 65535
    NoToken,        // no valid transfer token in the settings
    UnreadableFile, // the file is not a readable regular file
    InvalidFile,    // its size exceeds nine digits or its name is not a plain name
    ConnectFailed,  // the console refused the connection, is unreachable or did not answer in time
    SendFailed,     // the connection broke or stalled, or the file ended before its size
};
