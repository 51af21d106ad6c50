/* The C interface that starts the table view inside a host app and stops it.
 *
 * Messages to the table and commands from it go through brivane/host.h, as before. The
 * table runs on the thread the host runs Qt on: every function here must be called on that
 * thread, except brivane_app_quit. A host without Qt of its own lets the library make the
 * Qt application (brivane_app_init) and run its loop (brivane_app_exec).
 *
 *   brivane_app_init(&argc, argv);
 *   brivane_set_command_callback(on_command, state);   // on "closeGame": brivane_app_quit(0)
 *   brivane_table* table = brivane_table_start(NULL);  // its own window
 *   brivane_post_message("SetSocket", "http://127.0.0.1:3000");
 *   brivane_post_message("InitGame", "r1&SID");
 *   brivane_app_exec();
 *   brivane_table_stop(table);
 *   brivane_app_destroy();
 */
#ifndef BRIVANE_TABLE_H
#define BRIVANE_TABLE_H

#include "brivane/host.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct brivane_table brivane_table;

typedef struct brivane_table_options {
    /** The window to draw in: a QQuickWindow* the host made on its Qt thread, which
     *  outlives the table. NULL: the table makes its own window (750 x 1334, scaled down to
     *  fit the screen) and shows it. */
    void* window;
    /** Folder of the settings and the cached pictures (UTF-8). NULL or "": the platform's
     *  app data folder. */
    const char* data_dir;
    /** Engine.IO revision of the game server, 3 or 4; 0 reads as 4. */
    int engine_io;
    /** Folder that every hand the user plays is appended to as a text hand history, one
     *  file per table and day (UTF-8; a relative path is taken inside the data folder).
     *  NULL or "": no hand histories are written. */
    const char* hand_history_dir;
} brivane_table_options;

/** Makes the Qt application on the calling thread, which becomes the table's thread, when
 *  the host runs none. `argc` and `argv` are main's; both must outlive the application.
 *  Returns 0 when made, 1 when an application exists already (nothing is made), -1 when
 *  `argc` or `argv` is NULL. */
int brivane_app_init(int* argc, char** argv);

/** Runs the Qt event loop until brivane_app_quit; returns its status, -1 without an
 *  application. */
int brivane_app_exec(void);

/** Ends the event loop with `status` once control returns to it. Safe from any thread and
 *  from a command callback. */
void brivane_app_quit(int status);

/** Destroys the application made by brivane_app_init (stop every table first); does
 *  nothing for an application the host made. */
void brivane_app_destroy(void);

/** Starts the table with `options` (NULL: all defaults). Returns NULL, with the reason on
 *  the log, when no Qt application runs, when called off the application's thread, when
 *  a table runs already (one per process) or when an option is out of range. */
brivane_table* brivane_table_start(const brivane_table_options* options);

/** Stops the table and frees it (NULL does nothing): its session closes at once without a
 *  goodbye, its own window closes; a window of the host's is left empty. Called from a
 *  command callback, the stop runs once control returns to the event loop. */
void brivane_table_stop(brivane_table* table);

/** The automation channel of tests and tools: answers one request, a JSON object text
 *  ({"automation": "tree"}, {"automation": "tap", "path": ...}, ...), with a JSON object
 *  text ({"automation": verb, "ok": true|false, ...}) that the caller frees with
 *  brivane_free. A request that is not a JSON object gets "ok" false and an "error".
 *  Returns NULL when `table` or `request_json` is NULL. */
char* brivane_table_automation(brivane_table* table, const char* request_json);

/** Frees a text returned by this interface (NULL does nothing). */
void brivane_free(char* text);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* BRIVANE_TABLE_H */
