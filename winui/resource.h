// Identifiers of the windows' resources: each control by its form name.
#pragma once


#define Form1 100
#define AboutBox 200
#define ProgressBox 300

#define Label1 101
#define Label2 102
#define Label3 103
#define Label4 104
#define Label5 105
#define Label6 106
#define Label7 107
#define OpenEdit 110
#define SaveEdit 111
#define TitleEdit 112
#define ComboBox1 113
#define ComboBox2 114
#define Button1 121
#define Button2 122
#define Button3 123
#define Button4 124
#define FontLabel 130
#define ColorLabel 131
#define ShowLabel 132

#define Memo1 201

#define ProgressText 301
#define ProgressBar 302
