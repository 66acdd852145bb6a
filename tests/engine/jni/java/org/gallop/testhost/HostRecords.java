// HostRecords: reads what the test host's fake Android classes recorded and hands it to the C++ side as text.
package org.gallop.testhost;

import android.app.DatePickerDialog;
import android.content.Intent;
import android.widget.Toast;

public final class HostRecords {
    private HostRecords() {}

    /** The last chooser started and the share intent it wraps, one "key=value" a line. */
    public static String started(TestActivity activity) {
        Intent chooser = activity.started;
        if (chooser == null) return "";
        Intent share = (Intent) chooser.getExtra(Intent.EXTRA_INTENT);
        return "chooser=" + chooser.getAction()
            + "\ntitle=" + chooser.getExtra(Intent.EXTRA_TITLE)
            + "\naction=" + share.getAction()
            + "\ntype=" + share.getType()
            + "\nstream=" + share.getExtra(Intent.EXTRA_STREAM)
            + "\nstreamIsUri=" + (share.getExtra(Intent.EXTRA_STREAM) instanceof android.net.Uri)
            + "\ntext=" + share.getExtra(Intent.EXTRA_TEXT);
    }

    /** Every toast posted since the last call, one a line; the list starts empty again. */
    public static String toasts() {
        synchronized (Toast.shown) {
            String all = String.join("\n", Toast.shown);
            Toast.shown.clear();
            return all;
        }
    }

    /** The last date dialog shown as "year-month-day on thread", or "" when none was. */
    public static String datePicker() {
        DatePickerDialog d = DatePickerDialog.lastShown;
        return d == null ? "" : d.year + "-" + d.month + "-" + d.day + " on " + d.shownOn;
    }

    /** Picks a date in the last dialog shown, as a user would. */
    public static void setDate(int year, int month, int day) {
        DatePickerDialog.lastShown.setDate(year, month, day);
    }
}
