// Inspect: what the bridge's tests read back from the stand-ins, as plain texts.
package org.gallop.testhost;

import android.app.DatePickerDialog;
import android.content.Intent;
import android.widget.Toast;

public final class Inspect {
    private Inspect() {}

    /** The chooser and the intent inside it, "key=value" per line. */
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

    public static String toasts() {
        synchronized (Toast.shown) {
            String all = String.join("\n", Toast.shown);
            Toast.shown.clear();
            return all;
        }
    }

    /** The last date picker shown: "year-month-day on thread", or "". */
    public static String datePicker() {
        DatePickerDialog d = DatePickerDialog.lastShown;
        return d == null ? "" : d.year + "-" + d.month + "-" + d.day + " on " + d.shownOn;
    }

    public static void setDate(int year, int month, int day) {
        DatePickerDialog.lastShown.setDate(year, month, day);
    }
}
