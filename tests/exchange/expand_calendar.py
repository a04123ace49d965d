#!/usr/bin/python3
"""Expands a calendar file with python3-icalendar and recurring-ical-events,
a reader independent of ours, and prints every day each occurrence covers as
the schedule would hold it: "Y/M/D<TAB>H:MM or None<TAB>summary", sorted.

usage: expand_calendar.py FILE.ics FROM-Y/M/D TO-Y/M/D (TO excluded)
"""
import datetime
import sys

import icalendar
import recurring_ical_events

LATEST_END = 31 * 60 + 59  # the latest time of a day a record can hold
DAY = 24 * 60


def day_text(day):
    return f"{day.year}/{day.month}/{day.day}"


def date_of(text):
    year, month, day = (int(piece) for piece in text.split("/"))
    return datetime.date(year, month, day)


def local(moment):
    """A time of a zone as the machine's clock shows it; floating as it is."""
    if moment.tzinfo is not None:
        return moment.astimezone().replace(tzinfo=None)
    return moment


def covered_days(start, minutes, length):
    """The days a timed occurrence has: an end before the start's time on the
    day after a day of the item is that day's end past 24:00."""
    end_in_day = minutes + length
    end_day, end_time = divmod(end_in_day, DAY)
    past_midnight = end_day > 0 and end_time < minutes and end_time + DAY <= LATEST_END
    at_midnight = end_day > 0 and end_time == 0
    last = end_day - 1 if past_midnight or at_midnight else end_day
    return [start + datetime.timedelta(days=d) for d in range(max(last, 0) + 1)]


def lines(component):
    summary = str(component.get("SUMMARY"))
    begin = component.get("DTSTART") or component.get("DUE")
    finish = component.get("DTEND") or (component.get("DUE") if component.get("DTSTART") else None)
    start = begin.dt
    if not isinstance(start, datetime.datetime):
        end = finish.dt if finish else start + datetime.timedelta(days=1)
        days = max((end - start).days, 1)
        return [f"{day_text(start + datetime.timedelta(days=d))}\tNone\t{summary}" for d in range(days)]
    start = local(start)
    end = local(finish.dt) if finish else start
    if "DURATION" in component and not component.get("DTEND"):
        end = start + component.get("DURATION").dt
    minutes = start.hour * 60 + start.minute
    length = int((end - start).total_seconds() // 60)
    time = f"{start.hour}:{start.minute:02d}"
    return [f"{day_text(day)}\t{time}\t{summary}" for day in covered_days(start.date(), minutes, length)]


def main():
    path, first, last = sys.argv[1], date_of(sys.argv[2]), date_of(sys.argv[3])
    with open(path, "rb") as file:
        calendar = icalendar.Calendar.from_ical(file.read())
    found = []
    walk = recurring_ical_events.of(calendar, components=["VEVENT", "VTODO"])
    for component in walk.between(first, last):
        found += [line for line in lines(component) if first <= date_of(line.split("\t")[0]) < last]
    print("\n".join(sorted(found)))


if __name__ == "__main__":
    main()
