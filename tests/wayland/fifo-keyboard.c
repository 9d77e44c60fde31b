/*
 * A weston module for tests under the headless backend, which has no input devices: it adds a seat
 * with a keyboard and reads commands, one a line, from the FIFO named by ARCWISE_KEYS_FIFO.
 *
 *   key NAME    presses and releases the key that types the keysym NAME (F10, Right, Return, Tab,
 *               space, ...) in the compositor's keymap; the client with the keyboard focus receives
 *               it as ordinary wl_keyboard events.
 *   shot PATH   after the next repaint, writes the first output as a binary PPM to PATH (written
 *               beside it and renamed, so PATH appears complete).
 *
 * Loaded with `weston --modules=/absolute/path/fifo-keyboard.so`.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <libweston/libweston.h>
#include <libweston/zalloc.h>
#include <wayland-server-core.h>
#include <xkbcommon/xkbcommon.h>

/* libweston 10 exports these for its backends but installs no header that declares them. */
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec, const char* seat_name);
void weston_seat_release(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);

/* The entry point weston's front end calls for each module given with --modules. */
WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]);

/* One capture waiting for a frame. It is linked into two lists at once, the output's frame signal
   through frame and the feeder's shots through link, and shot_free takes it out of both. */
struct shot {
    struct wl_list link;
    struct wl_listener frame;
    struct weston_output* output;
    char* path;
};

/* All the state of the module, in one allocation made by wet_module_init. Once that has succeeded,
   compositor_destroyed frees it. */
struct feeder {
    struct weston_compositor* compositor;
    struct weston_seat seat;
    int fd;
    struct wl_event_source* source;
    struct wl_listener destroy;
    struct wl_list shots;
    /* Holds the start of a command whose newline has not arrived yet. Between reads used stays
       below sizeof line - 1, which leaves room for both new input and the terminator. */
    char line[4096];
    size_t used;
};

/* Linux input codes are xkb keycodes less 8. */
enum { EVDEV_OFFSET = 8 };

struct keysym_search {
    xkb_keysym_t wanted;
    xkb_keycode_t found;
};

/* xkb calls this for each keycode and gives no way to stop early, so the first match is kept and
   later keys that type the same keysym are passed over. */
static void match_key(struct xkb_keymap* keymap, xkb_keycode_t key, void* data) {
    struct keysym_search* search = data;
    const xkb_keysym_t* syms;
    if (search->found != XKB_KEYCODE_INVALID)
        return;
    /* Only layout 0, level 0 is looked at, that is, what a key types with no modifier held. With a
       common US keymap "a" is found but "A" is not. */
    int n = xkb_keymap_key_get_syms_by_level(keymap, key, 0, 0, &syms);
    for (int i = 0; i < n; i++)
        if (syms[i] == search->wanted)
            search->found = key;
}

static void press_key(struct feeder* feeder, const char* name) {
    struct weston_keyboard* keyboard = weston_seat_get_keyboard(&feeder->seat);
    struct keysym_search search = {xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS), XKB_KEYCODE_INVALID};
    /* A name xkb does not know skips the search and leaves found invalid, so it ends in the same
       log message as a keysym that no key types. */
    if (search.wanted != XKB_KEY_NoSymbol)
        xkb_keymap_key_for_each(keyboard->xkb_info->keymap, match_key, &search);
    if (search.found == XKB_KEYCODE_INVALID) {
        weston_log("fifo-keyboard: no key types '%s'\n", name);
        return;
    }
    struct timespec now;
    weston_compositor_get_time(&now);
    /* For example, a keymap that puts F10 at keycode 76 gives 68, the Linux code KEY_F10. */
    uint32_t code = search.found - EVDEV_OFFSET;
    notify_key(&feeder->seat, &now, code, WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
    notify_key(&feeder->seat, &now, code, WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
}

/* Unlinking has to come before the free, or the output's signal and the feeder's list would keep
   pointers into released memory. */
static void shot_free(struct shot* shot) {
    wl_list_remove(&shot->frame.link);
    wl_list_remove(&shot->link);
    free(shot->path);
    free(shot);
}

static bool write_ppm(const char* path, const uint32_t* pixels, int width, int height,
                      pixman_format_code_t format, bool flipped) {
    /* Tells which end of the pixel holds red. The pixel 0xff102030 is written as 10 20 30 for an
       ARGB format and as 30 20 10 for an ABGR one; green is in the same place in both. */
    bool red_low = PIXMAN_FORMAT_TYPE(format) == PIXMAN_TYPE_ABGR;
    FILE* out = fopen(path, "wb");
    if (!out)
        return false;
    fprintf(out, "P6\n%d %d\n255\n", width, height);
    for (int y = 0; y < height; y++) {
        /* PPM stores the top row first. With a flipped source of height 600, y = 0 reads row 599
           and y = 599 reads row 0. */
        const uint32_t* row = pixels + (size_t)(flipped ? height - 1 - y : y) * width;
        for (int x = 0; x < width; x++) {
            uint32_t p = row[x];
            unsigned char rgb[3] = {(p >> (red_low ? 0 : 16)) & 0xff, (p >> 8) & 0xff,
                                    (p >> (red_low ? 16 : 0)) & 0xff};
            fwrite(rgb, 1, sizeof rgb, out);
        }
    }
    /* Closing flushes what stdio still buffers, so an error at that point also counts as failure
       and keeps the caller from renaming the file. */
    return fclose(out) == 0;
}

/* Runs once per shot, on the first frame signal after take_shot. Whatever the outcome, it ends by
   freeing the shot, which also detaches the listener, so later frames do not write the file again. */
static void shot_frame(struct wl_listener* listener, void* data) {
    (void)data;
    struct shot* shot = wl_container_of(listener, shot, frame);
    struct weston_output* output = shot->output;
    struct weston_compositor* compositor = output->compositor;
    pixman_format_code_t format = compositor->read_format;
    int width = output->current_mode->width;
    int height = output->current_mode->height;
    uint32_t* pixels = NULL;
    bool done = false;
    /* write_ppm only understands 32-bit pixels in these two channel orders. Any other format
       leaves pixels NULL and falls through to the failure message. */
    if (PIXMAN_FORMAT_BPP(format) == 32 &&
        (PIXMAN_FORMAT_TYPE(format) == PIXMAN_TYPE_ARGB || PIXMAN_FORMAT_TYPE(format) == PIXMAN_TYPE_ABGR))
        pixels = malloc((size_t)width * height * 4);
    if (pixels && compositor->renderer->read_pixels(output, format, pixels, 0, 0, width, height) == 0) {
        size_t length = strlen(shot->path);
        /* sizeof ".part" is 6 because it counts the terminating NUL, which the second memcpy
           copies along. */
        char* partial = malloc(length + sizeof ".part");
        if (partial) {
            memcpy(partial, shot->path, length);
            memcpy(partial + length, ".part", sizeof ".part");
            bool flipped = compositor->capabilities & WESTON_CAP_CAPTURE_YFLIP;
            done = write_ppm(partial, pixels, width, height, format, flipped) &&
                   rename(partial, shot->path) == 0;
            free(partial);
        }
    }
    if (!done)
        weston_log("fifo-keyboard: could not write %s\n", shot->path);
    free(pixels);
    shot_free(shot);
}

/* Only queues the capture and returns. Commands that follow in the same input run before the image
   is taken, so a "key" line after a "shot" line is sent without waiting for the file. */
static void take_shot(struct feeder* feeder, const char* path) {
    struct weston_output* output;
    if (wl_list_empty(&feeder->compositor->output_list)) {
        weston_log("fifo-keyboard: no output to capture\n");
        return;
    }
    output = wl_container_of(feeder->compositor->output_list.next, output, link);
    struct shot* shot = zalloc(sizeof *shot);
    /* The shot is in neither list yet, so shot_free must not be used here. A plain free is enough,
       and it accepts NULL. */
    if (!shot || !(shot->path = strdup(path))) {
        free(shot);
        return;
    }
    shot->output = output;
    shot->frame.notify = shot_frame;
    wl_signal_add(&output->frame_signal, &shot->frame);
    wl_list_insert(&feeder->shots, &shot->link);
    /* An idle output does not repaint by itself, and without a repaint the frame signal would not
       fire. */
    weston_output_schedule_repaint(output);
}

/* The prefixes include the space, and everything after it is the argument, so a path may contain
   spaces. Empty lines are ignored. */
static void run_command(struct feeder* feeder, char* line) {
    if (strncmp(line, "key ", 4) == 0)
        press_key(feeder, line + 4);
    else if (strncmp(line, "shot ", 5) == 0)
        take_shot(feeder, line + 5);
    else if (line[0] != '\0')
        weston_log("fifo-keyboard: unknown command '%s'\n", line);
}

static int fifo_readable(int fd, uint32_t mask, void* data) {
    (void)mask;
    struct feeder* feeder = data;
    ssize_t n = read(fd, feeder->line + feeder->used, sizeof feeder->line - 1 - feeder->used);
    /* The descriptor is non-blocking, so having nothing to read also ends here, with the partial
       line kept. */
    if (n <= 0)
        return 0;
    feeder->used += (size_t)n;
    feeder->line[feeder->used] = '\0';
    char* start = feeder->line;
    char* end;
    /* Runs each complete line in the buffer. If it holds "key Tab\nkey F", the first command runs,
       start moves to offset 8, used drops from 13 to 5, and "key F" moves to the front to await
       its remainder. */
    while ((end = strchr(start, '\n'))) {
        *end = '\0';
        run_command(feeder, start);
        start = end + 1;
    }
    feeder->used -= (size_t)(start - feeder->line);
    memmove(feeder->line, start, feeder->used);
    /* A full buffer with no newline must be emptied: the next read would otherwise ask for zero
       bytes and no command could ever complete. */
    if (feeder->used == sizeof feeder->line - 1) {
        weston_log("fifo-keyboard: line too long, dropped\n");
        feeder->used = 0;
    }
    return 0;
}

static void compositor_destroyed(struct wl_listener* listener, void* data) {
    (void)data;
    struct feeder* feeder = wl_container_of(listener, feeder, destroy);
    struct shot *shot, *next;
    /* The safe form of the loop is needed because shot_free unlinks and frees the current element. */
    wl_list_for_each_safe(shot, next, &feeder->shots, link) shot_free(shot);
    wl_list_remove(&feeder->destroy.link);
    /* The source goes before the descriptor and the feeder, since its callback uses both. */
    wl_event_source_remove(feeder->source);
    close(feeder->fd);
    weston_seat_release(&feeder->seat);
    free(feeder);
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[]) {
    (void)argc;
    (void)argv;
    const char* path = getenv("ARCWISE_KEYS_FIFO");
    if (!path) {
        weston_log("fifo-keyboard: ARCWISE_KEYS_FIFO is not set\n");
        return -1;
    }
    struct feeder* feeder = zalloc(sizeof *feeder);
    if (!feeder)
        return -1;
    /* Read and write, so that the FIFO never reads as closed between two writers. */
    feeder->fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (feeder->fd < 0) {
        weston_log("fifo-keyboard: cannot open %s: %s\n", path, strerror(errno));
        free(feeder);
        return -1;
    }
    feeder->compositor = compositor;
    /* A zeroed wl_list is not an empty one; it must point to itself before take_shot inserts or
       compositor_destroyed walks it. */
    wl_list_init(&feeder->shots);
    weston_seat_init(&feeder->seat, compositor, "fifo");
    /* With a NULL keymap libweston uses the compositor's own, and press_key looks names up in the
       keymap the keyboard ends up with. */
    if (weston_seat_init_keyboard(&feeder->seat, NULL) < 0) {
        weston_seat_release(&feeder->seat);
        close(feeder->fd);
        free(feeder);
        return -1;
    }
    struct wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
    feeder->source = wl_event_loop_add_fd(loop, feeder->fd, WL_EVENT_READABLE, fifo_readable, feeder);
    feeder->destroy.notify = compositor_destroyed;
    /* The failure returns above release everything themselves. From here on that duty passes to
       compositor_destroyed. */
    wl_signal_add(&compositor->destroy_signal, &feeder->destroy);
    weston_log("fifo-keyboard: reading %s\n", path);
    return 0;
}
