#!/usr/bin/python3
"""A notification server for the tests, on the session bus the environment names.

It owns org.freedesktop.Notifications and answers Notify, CloseNotification,
GetCapabilities and GetServerInformation as a desktop's server does, writing each call
with its fields to a log, one JSON object a line. A test drives what a user would do
through a second interface on the same object: InvokeAction emits ActionInvoked and
CloseByUser emits NotificationClosed (reason 2, dismissed by the user). With --silent
it takes every Notify call and never answers it; with --late it answers each after
two seconds. It shows nothing on a screen.

usage: notification_server.py LOG [--silent | --late]
"""
import json
import sys

from gi.repository import Gio, GLib

PATH = "/org/freedesktop/Notifications"
NAME = "org.freedesktop.Notifications"
INTERFACE = """
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg direction="in" type="s" name="app_name"/>
      <arg direction="in" type="u" name="replaces_id"/>
      <arg direction="in" type="s" name="app_icon"/>
      <arg direction="in" type="s" name="summary"/>
      <arg direction="in" type="s" name="body"/>
      <arg direction="in" type="as" name="actions"/>
      <arg direction="in" type="a{sv}" name="hints"/>
      <arg direction="in" type="i" name="expire_timeout"/>
      <arg direction="out" type="u" name="id"/>
    </method>
    <method name="CloseNotification">
      <arg direction="in" type="u" name="id"/>
    </method>
    <method name="GetCapabilities">
      <arg direction="out" type="as" name="capabilities"/>
    </method>
    <method name="GetServerInformation">
      <arg direction="out" type="s" name="name"/>
      <arg direction="out" type="s" name="vendor"/>
      <arg direction="out" type="s" name="version"/>
      <arg direction="out" type="s" name="spec_version"/>
    </method>
    <signal name="NotificationClosed">
      <arg type="u" name="id"/>
      <arg type="u" name="reason"/>
    </signal>
    <signal name="ActionInvoked">
      <arg type="u" name="id"/>
      <arg type="s" name="action_key"/>
    </signal>
  </interface>
  <interface name="org.example.NotificationTest">
    <method name="InvokeAction">
      <arg direction="in" type="u" name="id"/>
      <arg direction="in" type="s" name="action_key"/>
    </method>
    <method name="CloseByUser">
      <arg direction="in" type="u" name="id"/>
    </method>
  </interface>
</node>
"""


class Server:
    def __init__(self, log, mode):
        self.log = open(log, "a", buffering=1)
        self.mode = mode
        self.last_id = 0
        self.open = set()
        self.unanswered = []  # kept, so that GLib never answers them either

    def write(self, record):
        self.log.write(json.dumps(record, sort_keys=True) + "\n")

    def emit(self, connection, signal, parameters):
        connection.emit_signal(None, PATH, NAME, signal, parameters)

    def call(self, connection, sender, path, interface, method, parameters, invocation):
        if method == "Notify":
            (app, replaces, icon, summary, body, actions, hints, timeout) = parameters.unpack()
            raw_hints = parameters.get_child_value(6)
            typed = {}
            for i in range(raw_hints.n_children()):
                entry = raw_hints.get_child_value(i)
                key = entry.get_child_value(0).get_string()
                value = entry.get_child_value(1).get_variant()
                typed[key] = {"type": value.get_type_string(), "value": value.unpack()}
            record = {"call": "Notify", "app_name": app, "replaces_id": replaces,
                      "app_icon": icon, "summary": summary, "body": body,
                      "actions": actions, "hints": typed, "expire_timeout": timeout,
                      "sender": sender}
            if self.mode == "--silent":
                self.unanswered.append(invocation)
                record["id"] = None
                self.write(record)
                return
            self.last_id += 1
            nid = self.last_id
            self.open.add(nid)
            record["id"] = nid
            self.write(record)

            def answer():
                self.write({"call": "answered", "id": nid})
                invocation.return_value(GLib.Variant("(u)", (nid,)))
                return False

            if self.mode == "--late":
                GLib.timeout_add(2000, answer)
            else:
                answer()
        elif method == "CloseNotification":
            (nid,) = parameters.unpack()
            self.write({"call": "CloseNotification", "id": nid, "open": nid in self.open})
            if nid in self.open:
                self.open.discard(nid)
                self.emit(connection, "NotificationClosed", GLib.Variant("(uu)", (nid, 3)))
            invocation.return_value(None)
        elif method == "GetCapabilities":
            self.write({"call": "GetCapabilities"})
            invocation.return_value(GLib.Variant("(as)", (["actions", "body"],)))
        elif method == "GetServerInformation":
            self.write({"call": "GetServerInformation"})
            invocation.return_value(GLib.Variant("(ssss)", ("test", "velsora tests", "1", "1.2")))
        elif method == "InvokeAction":
            nid, key = parameters.unpack()
            self.emit(connection, "ActionInvoked", GLib.Variant("(us)", (nid, key)))
            invocation.return_value(None)
        elif method == "CloseByUser":
            (nid,) = parameters.unpack()
            self.open.discard(nid)
            self.emit(connection, "NotificationClosed", GLib.Variant("(uu)", (nid, 2)))
            invocation.return_value(None)


def main():
    server = Server(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "")
    loop = GLib.MainLoop()
    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    for interface in node.interfaces:
        connection.register_object(PATH, interface, server.call, None, None)

    def acquired(*_):
        server.write({"call": "ready"})

    def lost(*_):
        loop.quit()

    Gio.bus_own_name_on_connection(connection, NAME, Gio.BusNameOwnerFlags.NONE, acquired, lost)
    loop.run()


if __name__ == "__main__":
    main()
