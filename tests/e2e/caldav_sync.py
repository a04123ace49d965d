#!/usr/bin/python3
"""Two machines, A and B, each with its own schedule and vdir folder, keep
one calendar on a real CalDAV server (Radicale, on 127.0.0.1 with a
password) through vdirsyncer and `duzarodivaz-tool sync`. Each round
changes something on one side or both, every machine syncs, and the lists
of A and B must then agree and hold everything either side held.

Usage: caldav_sync.py TOOL SCHEDULE_EDIT     (exit 77 = skipped)
"""
import base64
import ctypes
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

USER = "alice"
PASSWORD = "secret-pass"


def fail(message):
    print("caldav_sync: " + message, file=sys.stderr)
    sys.exit(1)


def run(arguments, **options):
    done = subprocess.run(arguments, capture_output=True, text=True, stdin=subprocess.DEVNULL, **options)
    if done.returncode != 0:
        fail("%s failed (%d):\n%s%s" % (" ".join(arguments), done.returncode, done.stdout, done.stderr))
    return done.stdout


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def end_with_parent():
    # The server goes when this script goes, however it ends.
    ctypes.CDLL("libc.so.6").prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


class Server:
    def __init__(self, work):
        self.port = free_port()
        self.url = "http://127.0.0.1:%d" % self.port
        with open(os.path.join(work, "users"), "w") as users:
            users.write("%s:%s\n" % (USER, PASSWORD))
        config = os.path.join(work, "radicale.conf")
        with open(config, "w") as text:
            text.write(
                "[server]\nhosts = 127.0.0.1:%d\n"
                "[auth]\ntype = htpasswd\nhtpasswd_filename = %s\nhtpasswd_encryption = plain\n"
                "[storage]\nfilesystem_folder = %s\n"
                "[rights]\ntype = owner_only\n"
                "[web]\ntype = none\n"
                "[logging]\nlevel = warning\n"
                % (self.port, os.path.join(work, "users"), os.path.join(work, "collections")))
        self.log = open(os.path.join(work, "radicale.log"), "w")
        environment = dict(os.environ, RADICALE_CONFIG=config)
        self.process = subprocess.Popen(["radicale", "--config", config], stdout=self.log, stderr=subprocess.STDOUT,
                                        env=environment, preexec_fn=end_with_parent)
        for _ in range(100):
            if self.process.poll() is not None:
                fail("radicale ended at once; see " + self.log.name)
            try:
                self.request("PROPFIND", "/%s/" % USER, headers={"Depth": "0"})
                return
            except (ConnectionError, urllib.error.URLError):
                time.sleep(0.1)
        fail("radicale did not answer")

    def request(self, method, path, body=None, headers=None):
        token = base64.b64encode(("%s:%s" % (USER, PASSWORD)).encode()).decode()
        request = urllib.request.Request(self.url + path, data=body.encode() if body else None, method=method)
        request.add_header("Authorization", "Basic " + token)
        for name, value in (headers or {}).items():
            request.add_header(name, value)
        with urllib.request.urlopen(request, timeout=10) as answer:
            return answer.status

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()


class Machine:
    def __init__(self, name, work, server, tool):
        self.name = name
        self.tool = tool
        self.schedule = os.path.join(work, name, "plan.adb")
        self.vdir = os.path.join(work, name, "calendar")
        os.makedirs(self.vdir)
        self.config = os.path.join(work, name, "vdirsyncer.conf")
        with open(self.config, "w") as text:
            text.write(
                '[general]\nstatus_path = "%s"\n\n'
                '[pair calendar]\na = "calendar_local"\nb = "calendar_remote"\ncollections = null\n\n'
                '[storage calendar_local]\ntype = "filesystem"\npath = "%s"\nfileext = ".ics"\n\n'
                '[storage calendar_remote]\ntype = "caldav"\nurl = "%s/%s/calendar/"\n'
                'username = "%s"\npassword = "%s"\n'
                % (os.path.join(work, name, "status"), self.vdir, server.url, USER, USER, PASSWORD))
        run([tool, "new", self.schedule])
        self.vdirsyncer("discover")

    def vdirsyncer(self, command):
        run(["vdirsyncer", "-c", self.config, command, "calendar"])

    # The server's changes come into the vdir, the schedule and the vdir
    # sync, and what the schedule changed goes up: a change made on both
    # sides meets in the schedule's sync, which keeps both.
    def sync(self):
        self.vdirsyncer("sync")
        said = run([self.tool, "sync", self.schedule, self.vdir])
        if "not synced" in said:
            fail("%s left files alone:\n%s" % (self.name, said))
        self.vdirsyncer("sync")
        return said

    def add(self, item):
        done = subprocess.run([self.tool, "add", self.schedule], input=item, capture_output=True, text=True)
        if done.returncode != 0:
            fail("%s: add failed: %s" % (self.name, done.stderr))

    # One line per record, without the serial, which is each schedule's own.
    def listed(self):
        lines = run([self.tool, "list", self.schedule]).splitlines()
        return sorted(re.sub(r"\t[0-9]+\t", "\t", line) for line in lines)


def settle(a, b):
    a.sync()
    b.sync()
    a.sync()


def check_round(name, a, b, present, absent=()):
    listed_a, listed_b = a.listed(), b.listed()
    if listed_a != listed_b:
        fail("%s: A and B differ:\nA:\n%s\nB:\n%s" % (name, "\n".join(listed_a), "\n".join(listed_b)))
    for line in present:
        if line not in listed_a:
            fail("%s: %r is missing:\n%s" % (name, line, "\n".join(listed_a)))
    # A text with a tab is a whole line, any other a part of one.
    for text in absent:
        if any(text == line if "\t" in text else text in line for line in listed_a):
            fail("%s: %r should be gone:\n%s" % (name, text, "\n".join(listed_a)))
    print("%s: A and B agree on %d records" % (name, len(listed_a)))


def change_file(machine, summary, change):
    for name in os.listdir(machine.vdir):
        path = os.path.join(machine.vdir, name)
        with open(path, newline="") as text:
            content = text.read()
        if re.search(r"^SUMMARY:%s\r?$" % re.escape(summary), content, re.MULTILINE):
            with open(path + ".new", "w", newline="") as text:
                text.write(change(content))
            os.rename(path + ".new", path)
            return
    fail("%s: no file of %s" % (machine.name, summary))


MOVED_OCCURRENCE = (
    "BEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20301201T000000Z\r\nRECURRENCE-ID:20301209T081500\r\n"
    "DTSTART:20301210T100000\r\nDTEND:20301210T101500\r\nSUMMARY:stand-up\r\nEND:VEVENT\r\n")

DIRECT_EVENT = (
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//direct//EN\r\nBEGIN:VEVENT\r\n"
    "UID:direct-1@example.org\r\nDTSTAMP:20301201T000000Z\r\nDTSTART:20301220T140000\r\n"
    "DTEND:20301220T150000\r\nSUMMARY:from the web\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")


def move_occurrence(content):
    uid = re.search(r"^UID:([^\r\n]+)\r?$", content, re.MULTILINE).group(1)
    end = content.rindex("END:VCALENDAR")
    return content[:end] + MOVED_OCCURRENCE % uid + content[end:]


def play(work, tool, edit):
    server = Server(work)
    try:
        server.request("MKCOL", "/%s/calendar/" % USER,
                       '<?xml version="1.0" encoding="utf-8"?><D:mkcol xmlns:D="DAV:" '
                       'xmlns:C="urn:ietf:params:xml:ns:caldav"><D:set><D:prop><D:resourcetype>'
                       '<D:collection/><C:calendar/></D:resourcetype></D:prop></D:set></D:mkcol>',
                       {"Content-Type": "application/xml"})
        a = Machine("a", work, server, tool)
        b = Machine("b", work, server, tool)

        # Items of every kind, added on A, arrive on B.
        a.add("表題:meeting\n開始:9:00\n終了:10:30\n場所:room 5\nﾒﾓ:line one\\nline two\n期日:2030/11/28\n")
        a.add("表題:holiday\n開始:None0:00\n期日:2030/11/29\n")
        a.add("表題:trip\n開始:8:00\n終了:18:00\n期日:2030/12/3\n連続:3\n")
        a.add("表題:report\n開始:17:00\n終了:17:00\n期日:2030/12/5\nTo:1\n")
        a.add("表題:doctor\n開始:11:00\n終了:11:30\n有効:1\n事前:30\n秘:1\n期日:2030/12/6\n")
        a.add("表題:stand-up\n開始:8:15\n終了:8:30\n期日:2030/12/2\n詳細:週間 2030/12/2 2030/12/30 1 Date 12/2 月\n")
        a.add("表題:会議室\n開始:13:00\n終了:14:00\n期日:2030/12/4\n")
        settle(a, b)
        check_round("every kind", a, b, [
            "2030/11/28\t9:00\tmeeting", "2030/11/29\tNone\tholiday", "2030/12/3\t8:00\ttrip",
            "2030/12/5\t8:00\ttrip", "2030/12/5\t17:00\treport", "2030/12/6\t11:00\tdoctor",
            "2030/12/2\t8:15\tstand-up", "2030/12/30\t8:15\tstand-up", "2030/12/4\t13:00\t会議室"])

        # An edit on B and a delete on A.
        run([edit, "retitle", b.schedule, "meeting", "meeting moved"])
        run([edit, "delete", a.schedule, "holiday"])
        settle(a, b)
        check_round("edit and delete", a, b, ["2030/11/28\t9:00\tmeeting moved"], ["holiday", "2030/11/28\t9:00\tmeeting"])

        # Both edit one item: both versions stay.
        run([edit, "retitle", a.schedule, "report", "report by A"])
        run([edit, "retitle", b.schedule, "report", "report by B"])
        settle(a, b)
        check_round("both edit", a, b, ["2030/12/5\t17:00\treport by B", "2030/12/5\t17:00\t衝突: report by A"])

        # One occurrence moved on B (in its folder, as another calendar
        # program does), then one deleted on A (as the window does).
        change_file(b, "stand-up", move_occurrence)
        settle(a, b)
        check_round("moved occurrence", a, b, ["2030/12/10\t10:00\tstand-up", "2030/12/16\t8:15\tstand-up"],
                    ["2030/12/9\t"])
        run([edit, "delete-day", a.schedule, "stand-up", "2030/12/16"])
        settle(a, b)
        check_round("deleted occurrence", a, b, ["2030/12/10\t10:00\tstand-up", "2030/12/23\t8:15\tstand-up"],
                    ["2030/12/9\t", "2030/12/16\t"])

        # An event put on the server directly arrives on both.
        server.request("PUT", "/%s/calendar/direct-1.ics" % USER, DIRECT_EVENT, {"Content-Type": "text/calendar"})
        settle(a, b)
        check_round("put on the server", a, b, ["2030/12/20\t14:00\tfrom the web", "2030/11/28\t9:00\tmeeting moved",
                                                "2030/12/5\t17:00\treport by B"])
        said = a.sync()
        if not said.startswith("0 件送信, 0 件受信, 衝突 0"):
            fail("a quiet sync moved something: " + said)
    finally:
        server.stop()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    if not shutil.which("radicale") or not shutil.which("vdirsyncer"):
        print("caldav_sync: skipped, radicale and vdirsyncer are not installed (scripts/setup installs them)")
        return 77
    work = tempfile.mkdtemp(prefix="dz-caldav-")
    # The server, vdirsyncer and the tool see a home and settings of their
    # own, never the user's.
    for variable, folder in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                             ("XDG_CACHE_HOME", "cache"), ("XDG_STATE_HOME", "state")):
        os.environ[variable] = os.path.join(work, folder)
        os.makedirs(os.environ[variable])
    try:
        play(work, os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("caldav_sync: every round agreed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
