#!/usr/bin/python3
"""Thumbnails as GNOME's file manager makes them: thumbnail.py FILE OUT.png [FILE OUT.png ...]

GnomeDesktop's factory finds the thumbnailer entry for FILE's type and runs it in its own
sandbox. Exit status 1 when it cannot thumbnail a file or fails to.
"""
import sys

import gi

gi.require_version("GnomeDesktop", "3.0")
from gi.repository import Gio, GnomeDesktop  # noqa: E402

factory = GnomeDesktop.DesktopThumbnailFactory.new(GnomeDesktop.DesktopThumbnailSize.LARGE)
status = 0
for path, out in zip(sys.argv[1::2], sys.argv[2::2]):
    file = Gio.File.new_for_path(path)
    info = file.query_info("standard::content-type,time::modified", Gio.FileQueryInfoFlags.NONE, None)
    mime = info.get_content_type()
    mtime = info.get_attribute_uint64("time::modified")
    if not factory.can_thumbnail(file.get_uri(), mime, mtime):
        print("%s (%s): no thumbnailer" % (path, mime))
        status = 1
        continue
    try:
        picture = factory.generate_thumbnail(file.get_uri(), mime, None)
    except Exception as error:  # the factory reports a failed thumbnailer as a GLib error
        print("%s (%s): %s" % (path, mime, error))
        status = 1
        continue
    picture.savev(out, "png", [], [])
    print("%s (%s): %dx%d" % (path, mime, picture.get_width(), picture.get_height()))
sys.exit(status)
