#pragma once

#include <QString>

/// The C++ side of the embedding host's C interface (brivane/host.h): what the host
/// registered, and the delivery of its messages on the UI thread.
namespace brivane::HostAbi {

/// Calls the host's command callback with a host method name and a JSON array text of
/// arguments; false when the host registered none.
bool DeliverCommand(const char* method, const char* argsJson);
/// True while a command is in the host's callback (the host may call back into the table).
bool DeliveringCommand();
/// The answer of the host's power function, or -1 when none is registered.
int AskPower();
/// Asks the host's vibrate function for `milliseconds`; false when none is registered.
bool Vibrate(int milliseconds);
/// Hands a host message to the receiver, on the UI thread: the `External` the program
/// installed, or the process-wide one made on first use when it installed none, so no
/// message is dropped for want of a receiver.
void DeliverMessage(const QString& name, const QString& arg);

} // namespace brivane::HostAbi
