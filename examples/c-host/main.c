/* A host app of the table in plain C, over libbrivane-table and its C interface only.
 *
 * It starts the table offscreen in a window of the table's own, points it at a game server,
 * enters a room ("InitGame"), prints every command the table sends, leaves once the table
 * has shown the room (its first command), and stops when the table says "closeGame".
 *
 *   brivane-example-host SERVER_URL [ROOM&SID [DATA_DIR]]
 *
 * Exit status 0 when the table entered, sent its commands and closed; 1 otherwise. */
#define _POSIX_C_SOURCE 200809L

#include "brivane/table.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

struct host {
    int commands; /* received, "closeGame" included */
    int leaving;  /* "Exit" posted */
    int closed;   /* "closeGame" received */
};

static void on_command(void* user, const char* method, const char* args_json) {
    struct host* host = (struct host*)user;
    ++host->commands;
    printf("command %s %s\n", method, args_json);
    fflush(stdout);
    if (strcmp(method, "closeGame") == 0) {
        host->closed = 1;
        brivane_app_quit(0);
        return;
    }
    /* The table shows the room (its chat and voice buttons): enough, leave the room. */
    if (!host->leaving) {
        host->leaving = 1;
        brivane_post_message("Exit", "");
    }
}

static int on_power(void* user) {
    (void)user;
    return 80;
}

/* A host without a vibrator: the request is only noted. */
static void on_vibrate(void* user, int milliseconds) {
    (void)user;
    fprintf(stderr, "c-host: vibrate %d ms\n", milliseconds);
}

int main(int argc, char** argv) {
    struct host host = {0, 0, 0};
    brivane_table_options options;
    brivane_table* table;
    const char* game;
    int status;

    if (argc < 2) {
        fprintf(stderr, "usage: %s SERVER_URL [ROOM&SID [DATA_DIR]]\n", argv[0]);
        return 2;
    }
    game = argc > 2 ? argv[2] : "demo&demo";
    /* No display is needed: the table draws offscreen. A stuck run ends by the alarm. */
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    alarm(60);

    if (brivane_app_init(&argc, argv) != 0) {
        fprintf(stderr, "no Qt application could be made\n");
        return 1;
    }
    brivane_set_command_callback(&on_command, &host);
    brivane_set_power_function(&on_power, NULL);
    brivane_set_vibrate_function(&on_vibrate, NULL);

    memset(&options, 0, sizeof options);
    options.data_dir = argc > 3 ? argv[3] : NULL;
    table = brivane_table_start(&options);
    if (!table) {
        fprintf(stderr, "the table did not start\n");
        return 1;
    }
    brivane_post_message("SetSocket", argv[1]);
    brivane_post_message("SetAPIDomain", argv[1]);
    brivane_post_message("InitGame", game);

    status = brivane_app_exec();
    brivane_table_stop(table);
    brivane_set_command_callback(NULL, NULL);
    brivane_set_power_function(NULL, NULL);
    brivane_set_vibrate_function(NULL, NULL);
    brivane_app_destroy();

    if (status != 0 || !host.closed || host.commands < 2) {
        fprintf(stderr, "the table did not enter and close (status %d, %d commands)\n", status, host.commands);
        return 1;
    }
    printf("entered, %d commands, closed\n", host.commands);
    return 0;
}
