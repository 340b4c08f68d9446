#!/usr/bin/env bash
# End-to-end check in a real terminal; filled in by the terminal backend.
command -v tmux >/dev/null || exit 77
exit 77
