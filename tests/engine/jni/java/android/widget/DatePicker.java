// DatePicker: our stand-in for the view a date-set listener is handed.
package android.widget;

public class DatePicker {}
