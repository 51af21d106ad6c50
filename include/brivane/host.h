/* The C interface between the table view and the app that embeds it.
 *
 * The host sends messages ("SetSocket", "SetAPIDomain", "SetProxy", "InitGame",
 * "InitMatch", "Exit", "ExitCb", "SendChat", "ShowAudio", "HideAudio", "CanPlay"), each a
 * name and one string argument, and receives commands ("closeGame", "payFor", "gameEnd",
 * "jumpToVerify", "openChat", "shareGame", "shareGameRecord", "shareSNGResult",
 * "voiceIconToggle", "gameMessageIsShowToggle", "initHx", "canAudioPlay", "closeChat",
 * "turnAlert": the local player's turn has started and the user keeps the turn alert on; a
 * host that does not know a command ignores it), each
 * a host method name and its arguments as a JSON array text. The battery level
 * ("getCurPower") is asked of a function the host supplies, and the device's vibrator is
 * reached through another. All strings are UTF-8.
 */
#ifndef BRIVANE_HOST_H
#define BRIVANE_HOST_H

#ifdef __cplusplus
extern "C" {
#endif

/** Receives one host command: the host method name and a JSON array text of its arguments
 *  (for example "gameEnd" with ["r1","record.html"]). Called on the table's UI thread, in
 *  the order the commands are issued; the strings live only for the call. */
typedef void (*brivane_command_callback)(void* user, const char* method, const char* args_json);

/** Answers "getCurPower": the battery level 0..100, or a negative value when the host
 *  cannot tell (the table then shows 50). Called on the table's UI thread. */
typedef int (*brivane_power_function)(void* user);

/** Makes the device vibrate for `milliseconds` (the turn timer asks for 500 in the player's
 *  last seconds). Called on the table's UI thread; it should return at once (start the
 *  vibration, do not wait for it). */
typedef void (*brivane_vibrate_function)(void* user, int milliseconds);

/** Posts a host message with its string argument (NULL reads as ""). Safe from any
 *  thread: both strings are copied and the message is queued to the UI thread. Returns 0
 *  when queued, -1 when no application runs yet or `name` is NULL. Every queued message is
 *  handled, once and in posting order, as soon as the UI thread's event loop runs (messages
 *  posted before it starts wait for it); none is dropped for want of a receiver. An unknown
 *  name is logged and ignored. */
int brivane_post_message(const char* name, const char* arg);

/** Registers the one callback that receives every command (NULL unregisters); `user` is
 *  passed back on every call. Safe from any thread. */
void brivane_set_command_callback(brivane_command_callback callback, void* user);

/** Registers the function that answers "getCurPower" (NULL unregisters: the table shows
 *  50). Safe from any thread. */
void brivane_set_power_function(brivane_power_function fn, void* user);

/** Registers the function that makes the device vibrate (NULL unregisters: the table then
 *  only logs the request). Safe from any thread. */
void brivane_set_vibrate_function(brivane_vibrate_function fn, void* user);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* BRIVANE_HOST_H */
