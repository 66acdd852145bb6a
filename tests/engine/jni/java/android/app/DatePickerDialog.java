// DatePickerDialog: our stand-in; the last dialog shown can be answered as if a date were set.
package android.app;

import android.content.Context;
import android.widget.DatePicker;

public class DatePickerDialog {
    public interface OnDateSetListener {
        void onDateSet(DatePicker view, int year, int month, int dayOfMonth);
    }

    public static volatile DatePickerDialog lastShown;

    public final OnDateSetListener listener;
    public final int year, month, day;
    public String shownOn;   // the thread's name

    public DatePickerDialog(Context context, OnDateSetListener listener, int year, int month, int dayOfMonth) {
        if (context == null) throw new NullPointerException("context");
        this.listener = listener;
        this.year = year;
        this.month = month;
        this.day = dayOfMonth;
    }

    public void show() {
        shownOn = Thread.currentThread().getName();
        lastShown = this;
    }

    public void setDate(int y, int m, int d) {
        listener.onDateSet(new DatePicker(), y, m, d);
    }
}
