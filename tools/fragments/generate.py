#!/usr/bin/env python3
"""Writes the RTF template fragments of the test report into resources/SZABLONY.

Every fragment comes from the building blocks below, so all of them share one
font table, one style sheet and one look. Polish letters are written as cp1250
escapes (\\'b3), so the files are plain ASCII and read the same in any
escaping mode of the report. Run it after changing a fragment and keep the
generated files with the sources:

    python3 tools/fragments/generate.py [output-directory]
"""

import os
import sys

PAGE_W, PAGE_H = 11906, 16838  # A4, twips
MARGIN = 1134                   # 2 cm
TEXT_W = PAGE_W - 2 * MARGIN    # 9638 twips across a portrait page

# --------------------------------------------------------------------------- text


def t(text):
    """Plain text as RTF: braces and backslashes escaped, non-ASCII as cp1250 escapes."""
    out = []
    for ch in text:
        if ch in '\\{}':
            out.append('\\' + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            out.append("\\'%02x" % ch.encode('cp1250')[0])
    return ''.join(out)


def sub(text):
    return '{\\sub ' + t(text) + '}'


def sup(text):
    return '{\\super ' + t(text) + '}'

# --------------------------------------------------------------------------- document


HEADER = (
    '{\\rtf1\\ansi\\ansicpg1250\\deff16\\deflang1045\\deflangfe1045',
    '{\\fonttbl{\\f0\\froman\\fcharset238\\fprq2 Times New Roman;}{\\f16\\fswiss\\fcharset238\\fprq2 Arial;}}',
    '{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue128;\\red217\\green217\\blue217;}',
    '{\\stylesheet{\\ql\\f16\\fs20\\lang1045 \\snext0 Normal;}'
    '{\\s1\\ql\\sb240\\sa120\\keepn\\b\\f16\\fs24\\lang1045 \\sbasedon0\\snext0 heading 1;}'
    '{\\s2\\ql\\sb160\\sa80\\keepn\\b\\f16\\fs22\\lang1045 \\sbasedon0\\snext0 heading 2;}'
    '{\\*\\cs17 \\additive\\f16\\fs16 page number;}}',
    '{\\info{\\title ' + t('Sprawozdanie z badań') + '}{\\author Tervenix}}',
    '\\paperw%d\\paperh%d\\margl%d\\margr%d\\margt%d\\margb%d\\widowctrl\\ftnbj\\formshade'
    % (PAGE_W, PAGE_H, MARGIN, MARGIN, MARGIN, MARGIN),
)


def section_start(landscape=False, first=False):
    w, h = (PAGE_H, PAGE_W) if landscape else (PAGE_W, PAGE_H)
    line = '' if first else '\\sect'
    line += '\\sectd\\sbkpage%s\\pgwsxn%d\\pghsxn%d' % ('\\lndscpsxn' if landscape else '', w, h)
    line += '\\marglsxn%d\\margrsxn%d\\margtsxn%d\\margbsxn%d\\headery567\\footery567' % (
        MARGIN, MARGIN, MARGIN, MARGIN)
    return [line]


def text_width(landscape):
    return (PAGE_H if landscape else PAGE_W) - 2 * MARGIN


def para(text, align='qj', size=20, bold=False, before=0, after=80, raw=False, keep=False):
    body = text if raw else t(text)
    props = '\\%s\\sb%d\\sa%d%s' % (align, before, after, '\\keepn' if keep else '')
    return '{\\pard\\plain\\s0%s\\f16\\fs%d\\lang1045%s %s\\par}' % (props, size, '\\b' if bold else '', body)


def heading(number, text, level=1):
    style = '\\s1\\ql\\sb240\\sa120\\keepn\\b\\f16\\fs24' if level == 1 else '\\s2\\ql\\sb160\\sa80\\keepn\\b\\f16\\fs22'
    label = (number + '. ' if number else '') + t(text)
    return '{\\pard\\plain%s\\lang1045 %s\\par}' % (style, label)


def memo(key, align='qj'):
    """A settings memo; its lines become paragraphs of the same look."""
    return para(key, align=align, raw=True)


def embedded(key):
    """An embedded table: its placeholder alone in a group on its own line."""
    return '{\\f16 %s}' % key


def spacer(size=8):
    return '{\\pard\\plain\\s0\\ql\\sa0\\f16\\fs%d\\par}' % size

# --------------------------------------------------------------------------- tables


BORDER = ''.join('\\clbrdr%s\\brdrs\\brdrw10' % side for side in 'tlbr')


def row(widths, cells, header=False, size=18, aligns=None, borders=True, keep=False, cell_groups=False):
    """One table row: its definition (a line per cell), then a line per cell and the row end.

    `cells` are RTF texts (escaped text or placeholders). With `cell_groups` each cell is the
    group "{<X>\\cell }" that a picture or the page numbers replace whole (they bring their own
    "\\cell"); a text put in its place keeps the "\\cell" of the group."""
    assert len(widths) == len(cells), (widths, cells)
    assert sum(widths) <= PAGE_H - 2 * MARGIN
    aligns = aligns or (['qc'] * len(cells) if header else ['ql'] * len(cells))
    lines = ['\\trowd\\trgaph70\\trleft0\\trqc%s%s' % ('\\trhdr' if header else '', '\\trkeep' if keep else '')]
    x = 0
    for w in widths:
        x += w
        lines.append('%s%s\\clvertalc\\cellx%d' % (BORDER if borders else '', '\\clcbpat3' if header else '', x))
    for cell, align in zip(cells, aligns):
        # A head row keeps with the row after it (\\keepn in its cells, which word processors
        # honour for a row), so a table's head never ends a page alone.
        prefix = '\\pard\\plain\\intbl%s\\%s\\f16\\fs%d\\lang1045' % ('\\keepn' if header else '', align, size)
        if cell_groups:
            lines.append('%s{%s\\cell }' % (prefix, cell))
        else:
            lines.append('%s{%s%s\\cell}' % (prefix, '\\b ' if header else '', cell))
    lines.append('\\pard\\plain\\intbl\\row')
    return lines


def table_end():
    return [spacer(8)]


def key_value_table(pairs, widths=(3000, TEXT_W - 3000), size=18):
    lines = []
    for label, value in pairs:
        lines += row(list(widths), ['\\b ' + t(label), value], size=size, aligns=['ql', 'ql'])
    return lines

# --------------------------------------------------------------------------- headers and footers


def first_page_header():
    w = TEXT_W // 3
    return ['{\\header'] + row([w, w, TEXT_W - 2 * w],
                               ['<NAGLOWEK1>', '<NAGLOWEK2>', '<NAGLOWEK3>'], size=16,
                               aligns=['ql', 'qc', 'qr'], borders=False, cell_groups=True) + \
        [spacer(8) + '}']


def running_header():
    w = TEXT_W // 3
    return ['{\\header'] + row([w, w, TEXT_W - 2 * w],
                               ['<NAGLOWEK1>', '<NAGLOWEK2>', '<NAGLOWEK3>'], size=16,
                               aligns=['ql', 'qc', 'qr'], borders=False, cell_groups=True) + \
        ['{\\pard\\plain\\s0\\ql\\sa0\\brdrb\\brdrs\\brdrw10\\brsp20\\f16\\fs4\\par}}']


def first_page_footer():
    return ['{\\footer',
            '{\\pard\\plain\\s0\\qc\\sa0\\brdrt\\brdrs\\brdrw10\\brsp40\\f16\\fs16\\lang1045 <STOPKA1>\\par}',
            '{\\pard\\plain\\s0\\qc\\sa0\\f16\\fs16\\lang1045 <STOPKA2>\\par}}']


def running_footer():
    w = TEXT_W // 3
    return ['{\\footer', '{\\pard\\plain\\s0\\ql\\sa0\\brdrb\\brdrs\\brdrw10\\brsp20\\f16\\fs4\\par}'] + \
        row([w + 1000, w - 1000, TEXT_W - 2 * w], ['<STOPKA1>', '<STOPKA2>', '<STOPKA3>'], size=14,
            aligns=['ql', 'qc', 'qr'], borders=False, cell_groups=True) + [spacer(4) + '}']


# --------------------------------------------------------------------------- the fragments


F = {}


def opening(name, header, footer, first_page):
    lines = list(HEADER) + section_start(first=True)
    if header:
        lines += first_page_header() if first_page else running_header()
    if footer:
        lines += first_page_footer() if first_page else running_footer()
    lines.append('\\pard\\plain\\s0\\ql\\f16\\fs20\\lang1045')
    F[name] = lines  # the document group stays open


def section_break(name, landscape, header, footer):
    lines = section_start(landscape=landscape)
    if header:
        lines += running_header()
    if footer:
        lines += running_footer()
    lines.append('\\pard\\plain\\s0\\ql\\f16\\fs20\\lang1045')
    F[name] = lines


for first_page, stem in ((True, 'START'), (False, 'STARTD')):
    for suffix, header, footer in (('', False, False), ('N', True, False), ('S', False, True), ('NS', True, True)):
        opening(stem + suffix + '.rtf', header, footer, first_page)

for landscape, stem in ((False, 'ENDPSTR'), (True, 'ENDPOZ')):
    for suffix, header, footer in (('', False, False), ('N', True, False), ('S', False, True), ('NIS', True, True)):
        section_break(stem + suffix + '.rtf', landscape, header, footer)

# First page.
F['KLIENT.rtf'] = [
    para('Zleceniodawca:', align='ql', size=20, before=600, after=40),
    para('<KLIENTNAZWA>', align='ql', size=24, bold=True, after=40, raw=True),
    para('<KLIENTADRES>', align='ql', size=20, raw=True),
]
F['TYTULSPRAWOZDANIA.rtf'] = [para('<TYTULSPRAWOZDANIA>', align='qc', size=40, bold=True, after=240, raw=True)]
F['NRSPRAWOZDANIA.rtf'] = [para('<TEKSTSPRAWOZDANIA> <NRSPRAWOZDANIA>', align='qc', size=28, bold=True, raw=True)]
F['NUMERZLECENIA.rtf'] = [para('<TEKSTZLECENIA> <NRZLECENIA>', align='qc', size=22, raw=True)]
STAFF_ROWS = [
    ('Badania wykonali:', '<BADANIAWYKONAL>'),
    ('Termin wykonania badań:', '<DATABADAN>'),
    ('Sprawozdanie opracował(a):', '<SPRAWOZDANIAOPRACOWAL>'),
    ('Data opracowania wyników:', '<DATASPRAWOZDANIA>'),
]
F['WYKONAWCY.rtf'] = key_value_table(STAFF_ROWS, size=20) + table_end()
F['WYKONAWCYINRSPR.rtf'] = key_value_table([('Numer zlecenia:', '<TEKSTZLECENIA> <NRZLECENIA>')] + STAFF_ROWS,
                                           size=20) + table_end()
F['ZARZODZANIE.rtf'] = key_value_table([
    ('Sprawozdanie autoryzował(a):', '<AUTORYZACJA>'),
    ('Data wydania sprawozdania:', '<DATAWYDANIA>'),
    ('Podpis:', ''),
], size=20) + table_end() + [
    para('Sprawozdanie bez pisemnej zgody laboratorium nie może być powielane inaczej niż w całości.',
         align='qc', size=16, before=120),
]

# Descriptive sections; each heading carries its section number.
F['KLIENTOPIS.rtf'] = [
    heading('<NRK>', 'Zleceniodawca'),
    memo('<KLIENTTXT1>'),
    para('<KLIENTNAZWA>', align='ql', bold=True, after=0, raw=True),
    para('<KLIENTADRES>', align='ql', raw=True),
    memo('<KLIENTTXT2>'),
]
F['PODSTAWAPOM.rtf'] = [heading('<NRPO>', 'Podstawa wykonania badań'), memo('<PODSTAWAPOMTXT>')]
F['DATABADAN.rtf'] = [
    heading('<NRD>', 'Termin wykonania badań'),
    memo('<DATATXT1>'),
    para('<DATABADAN>', align='ql', bold=True, raw=True),
    para(t('Data opracowania wyników: ') + '<DATASPRAWOZDANIA>', align='ql', raw=True),
    memo('<DATATXT2>'),
]
F['UPRAWNIENIALAB.rtf'] = [heading('<NRU>', 'Uprawnienia laboratorium'), memo('<UPRAWNIENIATEXT>')]
F['CELBADAN.rtf'] = [heading('<NRC>', 'Cel badań'), memo('<CELBADANTEXT>')]
F['CELBADANIZAKRES.rtf'] = [
    heading('<NRC>', 'Cel i zakres badań'),
    memo('<CELBADANTEXT>'),
    para('Zakres badań obejmował:', align='ql', keep=True),
    para('<ZAKRESBADAN>', align='ql', raw=True),
]
F['METODYKAOGOLNA.rtf'] = [
    heading('<NRM>', 'Metodyka badań'),
    memo('<METODYKATEXT>'),
    embedded('<ZAKRESIMETODA>'),
]
F['WARUNKUMETEO.rtf'] = [heading('<NRW>', 'Warunki wykonywania badań'), memo('<METEOTXT>')]
F['OCENAPODSTAWA.rtf'] = [heading('<NRO>', 'Podstawa oceny wyników'), memo('<OCENAPODSTAWATXT>')]
F['OCENAPODSTAWAIDOP.rtf'] = [
    heading('<NRO>', 'Podstawa oceny wyników i wartości dopuszczalne'),
    memo('<OCENAPODSTAWATXT>'),
    embedded('<WARTOSCIDOP>'),
]
F['WYNIKIPOM.rtf'] = [heading('<NRP>', 'Wyniki badań'), memo('<WYNIKITXT>')]
F['OCENAWYNIKOW.rtf'] = [
    heading('<NRO>', 'Ocena wyników badań'),
    memo('<OCENAWYNIKOWTXT>'),
    embedded('<OCENA>'),
    spacer(8),
]

# Methodology of each domain: a heading, then the four numbered subsections.
METHOD_DOMAINS = [
    ('CD', 'CHDI', 'Czynniki chemiczne – metoda dozymetrii indywidualnej'),
    ('CS', 'CHST', 'Czynniki chemiczne – metoda stacjonarna'),
    ('CG', 'CHGT', 'Czynniki chemiczne – pomiary przyrządami o bezpośrednim odczycie'),
    ('PD', 'PD', 'Pyły przemysłowe – metoda dozymetrii indywidualnej'),
    ('PW', 'PW', 'Pyły i włókna respirabilne'),
    ('PS', 'PS', 'Pyły przemysłowe – metoda stacjonarna'),
    ('HS', 'HS', 'Hałas – ekspozycja odniesiona do 8-godzinnego dobowego wymiaru czasu pracy'),
    ('HW', 'HW', 'Hałas – ekspozycja odniesiona do przeciętnego tygodniowego wymiaru czasu pracy'),
    ('DO', 'DO', 'Drgania o działaniu ogólnym'),
    ('DM', 'DM', 'Drgania o działaniu miejscowym'),
    ('MU', 'MU', 'Mikroklimat umiarkowany'),
    ('MG', 'MG', 'Mikroklimat gorący'),
    ('MZ', 'MZ', 'Mikroklimat zimny'),
    ('OS', 'OS', 'Oświetlenie elektryczne miejsc pracy'),
    ('OE', 'OE', 'Oświetlenie awaryjne ewakuacyjne'),
    ('WW', 'WW', 'Wydatek energetyczny – metoda wentylacji płuc'),
    ('WL', 'WL', 'Wydatek energetyczny – metoda chronometrażowo-tabelaryczna'),
]
for letters, prefix, name in METHOD_DOMAINS:
    F[prefix + 'NAGLOWEK.rtf'] = [heading('', name, level=1)]
    F[prefix + 'METODA.rtf'] = [heading('<NR1%s>' % letters, 'Opis metody badań', 2), memo('<%sOPISTEXT>' % letters)]
    F[prefix + 'APARATURA.rtf'] = [
        heading('<NR2%s>' % letters, 'Aparatura pomiarowa', 2),
        memo('<%sAPARATURAOPIS>' % letters),
        embedded('<%sAPARATURA>' % letters),
    ]
    F[prefix + 'WARUNKI.rtf'] = [heading('<NR3%s>' % letters, 'Warunki wykonywania pomiarów', 2),
                                 memo('<%sWARUNKITXT>' % letters)]
    F[prefix + 'PODWYKONASTWO.rtf'] = [heading('<NR4%s>' % letters, 'Podwykonawstwo', 2),
                                       memo('<%sPODWYKONASTWOTXT>' % letters)]

# Simple report.
F['SPTABLSTART.rtf'] = [heading('<NRK>', 'Dane ogólne')] + key_value_table([
    ('Zleceniodawca:', '<KLIENTNAZWA>\\line <KLIENTADRES>'),
    ('Termin wykonania badań:', '<DATABADAN>'),
    ('Badania wykonali:', '<BADANIAWYKONAL>'),
]) + table_end()
F['SPTABLCD1.rtf'] = [
    heading('<NRK>', 'Zakres i metody badań'),
    embedded('<ZAKRESIMETODA>'),
    para('Aparatura pomiarowa', align='ql', bold=True, keep=True),
    embedded('<APARATURATAB>'),
]
F['SPTABLKONIEC.rtf'] = [
    heading('<NRK>', 'Podstawa oceny i wartości dopuszczalne'),
    memo('<OCENAPODSTAWATXT>'),
    embedded('<WARTOSCIDOP>'),
]

# Last page.
F['OSTATNIAZAWARTOSC.rtf'] = [
    heading('<NRK>', 'Zawartość sprawozdania'),
    para(t('Sprawozdanie zawiera część opisową oraz tabele wyników badań; liczba tabel wyników: ') +
         '<TABEL>.', raw=True),
]
F['OSTATNIACZESCINFO.rtf'] = [heading('<NRK>', 'Informacje dodatkowe'), memo('<OSTATNIAINFOTXT>')]
F['OSTATNIAOSWIADCZENIE.rtf'] = [heading('<NRK>', 'Oświadczenia laboratorium'), memo('<OSTATNIAOSWIADCZENIE>')]
SIGN = TEXT_W // 2
F['OSTATNIAKONIEC.rtf'] = [para('', after=600)] + row(
    [SIGN, TEXT_W - SIGN],
    ['.' * 40 + '\\line ' + t('Sprawozdanie opracował(a)'), '.' * 40 + '\\line ' + t('Sprawozdanie zatwierdził(a)')],
    size=16, aligns=['qc', 'qc'], borders=False) + [
    para('Koniec sprawozdania z badań', align='qc', size=18, bold=True, before=480),
]

# Equipment.
# Widths that keep every heading word and a certificate number such as OUM/P-2210/2026 whole.
EQ_W = [400, 1350, 1050, 1300, 1600, 1350, 1350, 1238]
F['WYPNAG.rtf'] = row(EQ_W, [t(s) for s in (
    'Lp.', 'Nazwa przyrządu', 'Nr fabryczny', 'Data wzorcowania', 'Nr świadectwa wzorcowania',
    'Sprawdzenie przed pomiarami', 'Sprawdzenie po pomiarach', 'Stan po pomiarach')], header=True, size=14)
F['WYPWIERSZ.rtf'] = row(EQ_W, ['<LP>', '<WYPNAZWA>', '<WYPNUMER>', '<WYPDATAWZ>', '<WYPNRSW>', '<WYPSPRPP>',
                                '<WYPSPRPO>', '<WYPSTANPO>'], size=16,
                         aligns=['qc', 'ql', 'qc', 'qc', 'qc', 'ql', 'ql', 'qc'])
F['WYPEND.rtf'] = table_end()

# Scope and methods.
SM_W = [600, 3000, TEXT_W - 3600]
F['ZAKRIMETODANAG.rtf'] = row(SM_W, [t('Lp.'), t('Badany czynnik'), t('Metoda badań (norma, procedura)')],
                              header=True)
F['ZAKRESIMETODAW.rtf'] = row(SM_W, ['<LP>', '<ZAKRESTAB>', '<METODATAB>'], aligns=['qc', 'ql', 'ql'])
F['ZAKRESIMETODAS.rtf'] = row(SM_W, ['', '', '<METODATAB>'], aligns=['qc', 'ql', 'ql'])
F['ZAKRESIMETODAZERO.rtf'] = ['{}']
F['ZAKRESIMETODAEND.rtf'] = table_end()

# Limit values.
CH_W = [TEXT_W - 4800, 1600, 1600, 1600]
MG_M3 = t('[mg/m') + sup('3') + ']'
F['NDSCHEMIANAG.rtf'] = [para(t('Najwyższe dopuszczalne stężenia czynników chemicznych ') + MG_M3, align='ql',
                              bold=True, keep=True, raw=True)] + \
    row(CH_W, [t('Czynnik chemiczny'), 'NDS', 'NDSCh', 'NDSP'], header=True)
F['NDSCHEMIAWI.rtf'] = row(CH_W, ['<CZYNNIK>', '<NDS>', '<NDSCH>', '<NDSP>'], aligns=['ql', 'qc', 'qc', 'qc'])
F['NDSCHEMIAEND.rtf'] = table_end()
DU_W = [TEXT_W - 4000, 2000, 2000]
for stem, title in (('NDSPYL', 'Najwyższe dopuszczalne stężenia pyłów '),
                    ('NDSWLO', 'Najwyższe dopuszczalne stężenia pyłów i włókien respirabilnych ')):
    F[stem + 'NAG.rtf'] = [para(t(title) + MG_M3, align='ql', bold=True, keep=True, raw=True)] + \
        row(DU_W, [t('Rodzaj pyłu'), t('NDS frakcji wdychalnej'), t('NDS frakcji respirabilnej')], header=True)
    F[stem + 'WI.rtf'] = row(DU_W, ['<CZYNNIK>', '<NDSC>', '<NDSR>'], aligns=['ql', 'qc', 'qc'])
    F[stem + 'END.rtf'] = table_end()

LIM_W = [TEXT_W - 2400, 2400]


def fixed_limits(title, rows, unit_header='Wartość dopuszczalna'):
    lines = [para(title, align='ql', bold=True, keep=True)]
    lines += row(LIM_W, [t('Wielkość'), t(unit_header)], header=True)
    for label, value in rows:
        lines += row(LIM_W, [label, value], aligns=['ql', 'qc'])
    return lines + table_end()


F['NDSHALSA.rtf'] = fixed_limits('Wartości dopuszczalne hałasu w środowisku pracy', [
    (t('Poziom ekspozycji na hałas odniesiony do 8-godzinnego dobowego wymiaru czasu pracy L') + sub('EX,8h'),
     t('85 dB')),
    (t('Maksymalny poziom dźwięku A L') + sub('A,max'), t('115 dB')),
    (t('Szczytowy poziom dźwięku C L') + sub('C,peak'), t('135 dB')),
])
M_S2 = t('m/s') + sup('2')
F['NDSDRGANIAOG.rtf'] = fixed_limits('Wartości dopuszczalne drgań o działaniu ogólnym', [
    (t('Dzienna ekspozycja A(8)'), t('0,8 ') + M_S2),
    (t('Ekspozycja krótkotrwała (30 min)'), t('3,2 ') + M_S2),
])
F['NDSDRGANIAMI.rtf'] = fixed_limits('Wartości dopuszczalne drgań o działaniu miejscowym', [
    (t('Dzienna ekspozycja A(8)'), t('2,8 ') + M_S2),
    (t('Ekspozycja krótkotrwała (30 min)'), t('11,2 ') + M_S2),
])
F['NDSWYDATEK.rtf'] = [
    para('Kryteria oceny wydatku energetycznego', align='ql', bold=True, keep=True),
    para('Wydatek energetyczny oceniono w odniesieniu do klasyfikacji ciężkości pracy oraz do wartości '
         'dopuszczalnych określonych w przepisach dotyczących prac wzbronionych.'),
]
F['NDSMIKUM.rtf'] = fixed_limits('Kryteria oceny mikroklimatu umiarkowanego (PN-EN ISO 7730)', [
    (t('Przewidywana ocena średnia PMV'), t('od -0,5 do +0,5')),
    (t('Przewidywany odsetek niezadowolonych PPD'), t('nie więcej niż 10 %')),
], unit_header='Wartość zalecana')
OS_W = [500, 2600, TEXT_W - 5500, 1200, 1200]
F['NDSOSWIETLENIENAG.rtf'] = [para('Wymagania dotyczące oświetlenia miejsc pracy', align='ql', bold=True,
                                   keep=True)] + \
    row(OS_W, [t('Lp.'), t('Norma'), t('Rodzaj wnętrza, zadania lub czynności'),
               t('E') + sub('m') + t(' [lx]'), t('U') + sub('0')], header=True)
F['NDSOSWIETLENIEPKT.rtf'] = row(OS_W, ['<LPNDNOSW>', '<NORMAOSW>', '<PUNKTNORMY>', '<ESREKSPLOATACYJNE>',
                                        '<REKSPLOATACYJNA>'], aligns=['qc', 'ql', 'ql', 'qc', 'qc'])
F['NDSOSWIETLENIEEND.rtf'] = table_end()
F['NDSOSWAW.rtf'] = fixed_limits('Wymagania dotyczące oświetlenia awaryjnego ewakuacyjnego (PN-EN 1838)', [
    (t('Natężenie oświetlenia na osi drogi ewakuacyjnej'), t('nie mniej niż 1 lx')),
    (t('Natężenie oświetlenia w strefie otwartej'), t('nie mniej niż 0,5 lx')),
    (t('Stosunek natężenia największego do najmniejszego'), t('nie więcej niż 40')),
], unit_header='Wymaganie')

# Summary assessment: one table per position, or one list of positions.
AS_W = [TEXT_W - 5400, 1800, 1800, 1800]
AS_HEAD = [t('Czynnik, wielkość'), t('Wskaźnik narażenia'), t('Niepewność'), t('Krotność wartości dopuszczalnej')]
F['OCENATABST.rtf'] = [para(t('Stanowisko pracy: ') + '<STANOCENA>' + t(', miejsce pomiarów: ') + '<POMOCENA>',
                            align='ql', bold=True, before=120, keep=True, raw=True)] + \
    row(AS_W, AS_HEAD, header=True)
F['OCENATABEND.rtf'] = table_end()


def noise_assessment_rows(symbol, suffix, label):
    rows = [(t(label + ' – L') + sub(symbol) + t(' [dB]'), 'RU', 'RUA', 'RU'),
            (t(label + ' – L') + sub('A,max') + t(' [dB]'), 'MA', 'MA', 'MA'),
            (t(label + ' – L') + sub('C,peak') + t(' [dB]'), 'PI', 'PI', 'PI')]
    lines = []
    for text, w, u, k in rows:
        lines += row(AS_W, [text, '<WSKAZNIK%sOCENA%s>' % (w, suffix), '<NIEPEWNOSC%sOCENA%s>' % (u, suffix),
                            '<KROTNOSC%sOCENA%s>' % (k, suffix)], aligns=['ql', 'qc', 'qc', 'qc'])
    return lines


F['OCENATABWYH.rtf'] = noise_assessment_rows('EX,8h', '', 'Hałas')
F['OCENATABWYHW.rtf'] = noise_assessment_rows('EX,w', 'HW', 'Hałas tygodniowy')
LI_W = [TEXT_W - 6000, 2000, 2000, 2000]
F['OCENATABLICASTAN.rtf'] = row([TEXT_W], ['\\b ' + t('Stanowisko pracy: ') + '<STANOCENA>' +
                                            t(', miejsce pomiarów: ') + '<POMOCENA>'], keep=True) + \
    row(LI_W, [t('Czynnik'), t('Wskaźnik 1 (niepewność) / krotność'), t('Wskaźnik 2 (niepewność) / krotność'),
               t('Wskaźnik 3 (niepewność) / krotność')], header=True, size=16)


def noise_assessment_list(symbol, suffix, label):
    return row(LI_W, [
        t(label + ': L') + sub(symbol) + t(', L') + sub('A,max') + t(', L') + sub('C,peak') + t(' [dB]'),
        '<WSKAZNIKRUOCENA%s> <NIEPEWNOSCRUAOCENA%s> / <KROTNOSCRUOCENA%s>' % ((suffix,) * 3),
        '<WSKAZNIKMAOCENA%s> <NIEPEWNOSCMAOCENA%s> / <KROTNOSCMAOCENA%s>' % ((suffix,) * 3),
        '<WSKAZNIKPIOCENA%s> <NIEPEWNOSCPIOCENA%s> / <KROTNOSCPIOCENA%s>' % ((suffix,) * 3)],
        aligns=['ql', 'qc', 'qc', 'qc'])


F['OCENATABLICAHS.rtf'] = noise_assessment_list('EX,8h', '', 'Hałas')
F['OCENATABLICAHW.rtf'] = noise_assessment_list('EX,w', 'HW', 'Hałas tygodniowy')
F['OCENATABLICAENDSTAN.rtf'] = ['{}']

# Noise (HS) result tables.
POSITION_INFO = [
    ('Zleceniodawca', '<KLIENTNAZWAH>'),
    ('Stanowisko pracy', '<STANOWISKOH>'),
    ('Miejsce pomiarów', '<MIEJSCEBADANH>'),
    ('Data wykonania pomiarów', '<DATABADANH>'),
    ('Data wykonania obliczeń', '<DATAOBLICZENH>'),
    ('Opis pomieszczenia', '<OPISPOMH>'),
    ('Procesy technologiczne', '<PROCESYPRACYH>'),
    ('Maszyny, urządzenia, narzędzia', '<URZODZENIAH>'),
    ('System pracy', '<SYSTEMPRACYH>'),
    ('Czas trwania dnia roboczego [min]', '<TZMIANYH>'),
    ('Liczebność grupy pracowników', '<LICZEBNOSCH>'),
    ('Środki ochrony zbiorowej', '<OCHRONYZBIOROWEH>'),
    ('Środki ochrony indywidualnej', '<OCHRONYINDYWH>'),
    ('Warunki wykonywania pomiarów', '<WARUNKIMETEOH>'),
]


def table_title(text):
    return para(t('Tabela nr ') + '<NRTABELI>' + t('. ' + text), align='ql', bold=True, size=22, keep=True,
                raw=True)


TASK_W = [450, 2200, 900, 1700, 900, 900, 1290, 1298]
TASK_HEAD = [t('Lp.'), t('Czynność zawodowa'), t('Czas T') + sub('m') + t(' [min]'),
             t('Zmierzone L') + sub('Aeq,T') + t(' [dB]'), t('L') + sub('Aeq,Tm') + t(' [dB]'),
             t('Udział L') + sub('EX,8h,m') + t(' [dB]'), t('L') + sub('A,max') + t(' [dB]'),
             t('L') + sub('C,peak') + t(' [dB]')]
TASK_ROW = ['<LPDO>', '<CZYNNOSCH>', '<CZASZH>', '<WYPOMRH>', '<WRH>', '<WUDH>', '<WMH>', '<WPH>']
BANDS = ['31,5', '63', '125', '250', '500', '1k', '2k', '4k', '8k', '16k']
SP_W = [TEXT_W - 880 * 10] + [880] * 10
SP_HEAD = [t('Czynność (Lp.)')] + [t(b + ' Hz') for b in BANDS]
SP_ROW = ['<LPDO>'] + ['<WI%s>' % k for k in ('31', '63', '125', '250', '500', '1K', '2K', '4K', '8K', '16K')]
ASSESS_W = [TEXT_W - 6600, 1500, 1500, 1800, 1800]
ASSESS_HEAD = [t('Wielkość'), t('Wynik [dB]'), t('Niepewność [dB]'), t('Wartość dopuszczalna [dB]'),
               t('Krotność wartości dopuszczalnej')]
ASSESS_ROWS = [
    [t('Poziom ekspozycji na hałas L') + sub('EX,8h'), '<LEX8>', '<ULEX8>', '85', '<KLX8>'],
    [t('Maksymalny poziom dźwięku A L') + sub('A,max'), '<LMAX>', '<ULMAX>', '115', '<KLMAX>'],
    [t('Szczytowy poziom dźwięku C L') + sub('C,peak'), '<LPIK>', '<ULPIK>', '135', '<KLPIK>'],
]
NOTES = [
    para(t('Czas ekspozycji T') + sub('e') + t(' = ') + '<TEH>' + t(' min.'), align='ql', size=18, raw=True),
    para(t('Objaśnienie: ') + '<WSPROZH>', align='ql', size=16, after=0, raw=True),
    para('<PODWYKONASTWOH>', align='ql', size=16, bold=True, raw=True),
]


def assessment(widths, head, rows, notes):
    lines = [para('Ocena narażenia na hałas', align='ql', bold=True, size=20, before=120, keep=True)]
    lines += row(widths, head, header=True)
    for r in rows:
        lines += row(widths, r, aligns=['ql'] + ['qc'] * (len(r) - 1))
    return lines + table_end() + notes


def noise_tables(tab, tabela, symbol, title_suffix, working_time, exposure_time):
    """The result tables of one noise domain: fragments named from `tab` (layout 1) and
    `tabela` (layouts 2 and 3), its exposure symbol and its working and exposure time labels."""
    position_info = [(working_time if k.startswith('Czas trwania') else k, v) for k, v in POSITION_INFO]
    task_head = TASK_HEAD[:5] + [t('Udział L') + sub(symbol + ',m') + t(' [dB]')] + TASK_HEAD[6:]
    assess_rows = [[t('Poziom ekspozycji na hałas L') + sub(symbol)] + ASSESS_ROWS[0][1:]] + ASSESS_ROWS[1:]
    notes = [para(t(exposure_time + ' T') + sub('e') + t(' = ') + '<TEH>' + t(' min.'), align='ql', size=18,
                  raw=True)] + NOTES[1:]
    F[tab + 'NAG.rtf'] = [table_title('Wyniki badań hałasu na stanowisku pracy' + title_suffix)] + \
        key_value_table(position_info) + table_end() + row(TASK_W, task_head, header=True, size=16)
    F[tab + 'WY.rtf'] = row(TASK_W, TASK_ROW, size=16, aligns=['qc', 'ql'] + ['qc'] * 6)
    F[tab + 'WYEND.rtf'] = table_end()
    F[tab + 'WIDMONAG.rtf'] = [para(t('Widmo hałasu w pasmach oktawowych – poziom ciśnienia akustycznego [dB]'),
                                      align='ql', bold=True, size=18, keep=True, raw=True)] + \
        row(SP_W, SP_HEAD, header=True, size=14)
    F[tab + 'WIDMOWY.rtf'] = row(SP_W, SP_ROW, size=14, aligns=['qc'] * 11)
    F[tab + 'WIDMOEND.rtf'] = table_end()
    F[tab + 'OCENA.rtf'] = assessment(ASSESS_W, ASSESS_HEAD, assess_rows, notes)

    # Layout 2: the position in one line, the readings of every level in the task rows.
    T2_W = [450, 2000, 800, 1500, 1300, 1300, 1100, TEXT_W - 8450]
    F[tabela + '2A.rtf'] = [
        table_title('Wyniki badań hałasu' + title_suffix),
        para(t('Stanowisko: ') + '<STANOWISKOH>' + t('; miejsce pomiarów: ') + '<MIEJSCEBADANH>' +
             t('; data pomiarów: ') + '<DATABADANH>' + t('; zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql',
             size=18, raw=True, keep=True),
    ] + row(T2_W, [t('Lp.'), t('Czynność zawodowa'), t('T') + sub('m') + t(' [min]'),
                   t('Pomiary L') + sub('Aeq,T') + t(' [dB]'), t('Pomiary L') + sub('A,max') + t(' [dB]'),
                   t('Pomiary L') + sub('C,peak') + t(' [dB]'), t('L') + sub('Aeq,Tm') + t(' [dB]'),
                   t('L') + sub(symbol + ',m') + t(' [dB]')], header=True, size=14)
    F[tabela + '2B.rtf'] = row(T2_W, ['<LPDO>', '<CZYNNOSCH>', '<CZASZH>', '<WYPOMRH>', '<WYPOMMH>', '<WYPOMPH>',
                                        '<WRH>', '<WUDH>'], size=14, aligns=['qc', 'ql'] + ['qc'] * 6)
    F[tabela + '2F.rtf'] = table_end()
    F[tabela + '2C.rtf'] = F[tab + 'WIDMONAG.rtf']
    F[tabela + '2D.rtf'] = F[tab + 'WIDMOWY.rtf']
    A2_W = [TEXT_W - 5400, 1800, 1800, 1800]
    F[tabela + '2E.rtf'] = assessment(
        A2_W, [t('Wielkość'), t('Wynik i niepewność [dB]'), t('Wartość dopuszczalna [dB]'), t('Krotność')],
        [[r[0], r[1] + ' ' + r[2], r[3], r[4]] for r in assess_rows], notes)

    # Layout 3: every position of the scope in one table.
    T3_W = [450, 2988, 1600, 800, 1300, 1250, 1250]
    F[tabela + '3A.rtf'] = [table_title('Wyniki badań hałasu – zestawienie stanowisk pracy' + title_suffix),
                              para(t('Zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql', size=18, raw=True,
                                   keep=True)] + \
        row(T3_W, [t('Lp.'), t('Stanowisko pracy, czynność'), t('Miejsce pomiarów'), t('T') + sub('m') + t(' [min]'),
                   t('L') + sub(symbol) + t(' [dB]'), t('L') + sub('A,max') + t(' [dB]'),
                   t('L') + sub('C,peak') + t(' [dB]')], header=True, size=16)
    F[tabela + '3B.rtf'] = row(T3_W, ['<LP>', '\\b <STANOWISKOH>', '<MIEJSCEBADANH>', '', '\\b <LEX8> <ULEX8>',
                                        '\\b <LMAX> <ULMAX>', '\\b <LPIK> <ULPIK>'], size=16,
                                 aligns=['qc', 'ql', 'ql', 'qc', 'qc', 'qc', 'qc'])
    F[tabela + '3C.rtf'] = row(T3_W, ['', '<LPDO>. <CZYNNOSCH>', '', '<CZASZH>', '<WUDH>', '<WMH>', '<WPH>'],
                                 size=16, aligns=['qc', 'ql', 'ql', 'qc', 'qc', 'qc', 'qc'])
    F[tabela + '3D.rtf'] = table_end() + notes[1:]


noise_tables('HALASTAB', 'HalasTabela', 'EX,8h', '', 'Czas trwania dnia roboczego [min]', 'Czas ekspozycji')
noise_tables('HALASWTAB', 'HalasWTabela', 'EX,w', ' (ekspozycja tygodniowa)', 'Tygodniowa norma czasu pracy [godz.]',
             'Tygodniowy czas ekspozycji')

# Chemical agents by personal sampling (CD): the shift samples grouped by
# activity (the activity cell merged down its group), the short-term samples,
# and the assessment against NDS and NDSCh.
CD_W = [2900, 1300, 1100, 1400, 1638, 1300]
CD_HEAD = [t('Czynność zawodowa'), t('Nr próbki powietrza'), t('Czas pobierania T') + sub('i') + t(' [min]'),
           t('Masa związku w próbce [mg]'), t('Stężenie X') + sub('i') + t(' [mg/m') + sup('3') + t(']'),
           t('Ocena zgodności z')]


def merged_row(widths, cells, first, size=16, aligns=None, cell=0):
    """A row whose cell `cell` starts (`first`) or continues a vertically merged cell."""
    lines = row(widths, cells, size=size, aligns=aligns)
    lines[1 + cell] = lines[1 + cell].replace('\\clvertalc', '\\clvmgf\\clvertalc' if first else '\\clvmrg\\clvertalc', 1)
    return lines


CD_ASSESS_W = [TEXT_W - 6600, 1500, 1500, 1800, 1800]
CD_ASSESS_HEAD = [t('Wielkość'), t('Wynik [mg/m') + sup('3') + t(']'), t('Niepewność [mg/m') + sup('3') + t(']'),
                  t('Wartość dopuszczalna [mg/m') + sup('3') + t(']'), t('Krotność wartości dopuszczalnej')]
CD_ASSESS_ROWS = [
    [t('Wskaźnik narażenia C') + sub('w') + t(' (NDS)'), '<CW>', '<UCW>', '<NDS>', '<KNDS>'],
    [t('Najwyższe stężenie chwilowe C') + sub('w (15)') + t(' (NDSCh)'), '<CH1>', '<UCH1>', '<NDSCH>', '<KNDSCH1>'],
    [t('Drugie co do wielkości stężenie chwilowe C') + sub('w (15)') + t(' (NDSCh)'), '<CH2>', '<UCH2>', '<NDSCH>',
     '<KNDSCH2>'],
]
CD_NOTES = [
    para(t('Czas pobierania próbek T') + sub('p') + t(' = ') + '<TEH>' + t(' min.'), align='ql', size=18, raw=True),
] + NOTES[1:]
CD_ALIGNS = ['ql', 'qc', 'qc', 'qc', 'qc', 'qc']

F['CHEMDOTABNAG.rtf'] = [table_title('Wyniki badań czynnika chemicznego metodą dozymetrii indywidualnej')] + \
    key_value_table([('Czynnik chemiczny', '<RODZAJPYL>')] + POSITION_INFO) + table_end()
F['CHEMDOTABOZN.rtf'] = [para(t('Granica oznaczalności w próbce: ') + '<OZNACZALNOSC>' + t(' mg'), align='ql',
                              size=18, raw=True, keep=True)] + row(CD_W, CD_HEAD, header=True, size=16)
F['CHEMDOTABOWY.rtf'] = merged_row(CD_W, ['<CZYNNOSCH>', '<NRPROBKI>', '<TIPOB>', '<MOC>', '<STEZENIEXI>',
                                          t('NDS')], True, aligns=CD_ALIGNS)
F['CHEMDOTABWYSCAL.rtf'] = merged_row(CD_W, ['', '<NRPROBKI>', '<TIPOB>', '<MOC>', '<STEZENIEXI>', t('NDS')],
                                      False, aligns=CD_ALIGNS)
# A group of one row needs no closing cell: the merge that began stays one cell.
F['CHEMDOTABWYZERO.rtf'] = ['{}']
F['CHEMDOTABOWYCH.rtf'] = row(CD_W, ['<CZYNNOSCH>', '<NRPROBKI>', '<TIPOB>', '<MOCH>', '<STEZENIEXI>',
                                     t('NDSCh')], size=16, aligns=CD_ALIGNS)
F['CHEMDOTABOCENA.rtf'] = table_end() + \
    [para('Ocena narażenia na czynnik chemiczny', align='ql', bold=True, size=20, before=120, keep=True)] + \
    row(CD_ASSESS_W, CD_ASSESS_HEAD, header=True) + \
    [line for r in CD_ASSESS_ROWS for line in row(CD_ASSESS_W, r, aligns=['ql'] + ['qc'] * 4)] + \
    table_end() + CD_NOTES

CD3_W = [450, 2788, 1100, 900, 1200, 1300, 1900]
CD3_ALIGNS = ['qc', 'ql', 'qc', 'qc', 'qc', 'qc', 'ql']
F['ChemiaDiTabela3A.rtf'] = [table_title('Wyniki badań czynników chemicznych metodą dozymetrii indywidualnej – '
                                         'zestawienie stanowisk pracy'),
                             para(t('Zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql', size=18, raw=True,
                                  keep=True)] + \
    row(CD3_W, [t('Lp.'), t('Stanowisko pracy, czynność'), t('Nr próbki'), t('T') + sub('i') + t(' [min]'),
                t('Masa [mg]'), t('X') + sub('i') + t(' [mg/m') + sup('3') + t(']'), t('Wyniki [mg/m') + sup('3') +
                t(']')], header=True, size=16)
F['ChemiaDiTabela3B.rtf'] = row(CD3_W, [
    '<LP>', '\\b <STANOWISKOH>\\b0  (<RODZAJPYL>)', '', '', t('NDS: ') + '<NDS>', t('NDSCh: ') + '<NDSCH>',
    t('C') + sub('w') + t(' = ') + '<CW> <UCW>; ' + t('C') + sub('w (15)') + t(' = ') + '<CH1> <UCH1>, <CH2> <UCH2>'],
    size=16, aligns=CD3_ALIGNS)
F['ChemiaDiTabela3C.rtf'] = merged_row(CD3_W, ['', '<CZYNNOSCH>', '<NRPROBKI>', '<TIPOB>', '<MOC><MOCH>',
                                               '<STEZENIEXI>', ''], True, aligns=CD3_ALIGNS, cell=1)
F['ChemiaDiTabela3CC.rtf'] = merged_row(CD3_W, ['', '', '<NRPROBKI>', '<TIPOB>', '<MOC><MOCH>', '<STEZENIEXI>', ''],
                                        False, aligns=CD3_ALIGNS, cell=1)
F['ChemiaDiTabela3CCC.rtf'] = F['ChemiaDiTabela3CC.rtf']
F['ChemiaDiTabela3CZ.rtf'] = ['{}']
F['ChemiaDiTabela3D.rtf'] = table_end() + NOTES[1:]

# Its rows of the summary assessment.
CD_AS_ROWS = [(t('C') + sub('w') + t(' (NDS: ') + '<NDSC>' + t(')'), 'NDS'),
              (t('C') + sub('w (15)') + t(' najwyższe (NDSCh: ') + '<NDSCHC>' + t(')'), 'NDSCH'),
              (t('C') + sub('w (15)') + t(' drugie (NDSCh: ') + '<NDSCHC>' + t(')'), 'NDSCH2')]
F['OCENATABWYC.rtf'] = [line for label, n in CD_AS_ROWS for line in row(
    AS_W, ['<RODZAJOCENAC> ' + t('[mg/m') + sup('3') + t('] – ') + label, '<WSKAZNIK%sOCENA>' % n,
           '<NIEPEWNOSC%sOCENA>' % n, '<KROTNOSC%sOCENA>' % n], aligns=['ql', 'qc', 'qc', 'qc'])]
F['OCENATABLICACH.rtf'] = row(LI_W, [
    '<RODZAJOCENAC> ' + t('[mg/m') + sup('3') + t(']: C') + sub('w') + t(', C') + sub('w (15)'),
    '<WSKAZNIKNDSOCENA> <NIEPEWNOSCNDSOCENA> / <KROTNOSCNDSOCENA>',
    '<WSKAZNIKNDSCHOCENA> <NIEPEWNOSCNDSCHOCENA> / <KROTNOSCNDSCHOCENA>',
    '<WSKAZNIKNDSCH2OCENA> <NIEPEWNOSCNDSCH2OCENA> / <KROTNOSCNDSCH2OCENA>'], aligns=['ql', 'qc', 'qc', 'qc'])


# Whole-body (DO) and hand-arm (DM) vibration: the tasks with the readings as
# typed and the rms accelerations, then the assessment of the exposures.
MS2 = ' [m/s' + sup('2') + t(']')


def vibration_assessment(title, rows, notes):
    widths = [TEXT_W - 6600, 1500, 1500, 1800, 1800]
    head = [t('Wielkość'), t('Wynik') + MS2, t('Niepewność') + MS2, t('Wartość dopuszczalna') + MS2,
            t('Krotność wartości dopuszczalnej')]
    lines = [para(title, align='ql', bold=True, size=20, before=120, keep=True)] + row(widths, head, header=True)
    for r in rows:
        lines += row(widths, r, aligns=['ql'] + ['qc'] * 4)
    return lines + table_end() + notes


VIB_NOTES = NOTES[1:]

DO_W = [450, 1700, 1500, 650, 1050, 1050, 1050, 2188]
DO_HEAD = [t('Lp.'), t('Czynność zawodowa'), t('Lokalizacja przetworników'), t('T') + sub('i') + t(' [min]'),
           t('a') + sub('w,x') + MS2, t('a') + sub('w,y') + MS2, t('a') + sub('w,z') + MS2,
           t('Udział A') + sub('x,i') + t('(8); A') + sub('y,i') + t('(8); A') + sub('z,i') + t('(8)') + MS2]
F['DRGOGTABNAG.rtf'] = [table_title('Wyniki badań drgań o działaniu ogólnym na stanowisku pracy')] + \
    key_value_table(POSITION_INFO) + table_end() + \
    [para(t('Wyniki pomiarów (wartości zmierzone, w nawiasie wartość skuteczna)'), align='ql', size=16, raw=True,
          keep=True)] + row(DO_W, DO_HEAD, header=True, size=16)
F['DRGOGTABWY.rtf'] = row(DO_W, ['<LP>', '<CZYNNOSCH>', '<LOKALIZACJA>', '<CZASZH>', '<AXI> (<AX>)', '<AYI> (<AY>)',
                                 '<AZI> (<AZ>)', '<UAX>; <UAY>; <UAZ>'], size=16,
                          aligns=['qc', 'ql', 'ql'] + ['qc'] * 5)
F['DRGOGTABWYEND.rtf'] = table_end()
F['DRGOGTABOCENA.rtf'] = vibration_assessment('Ocena narażenia na drgania o działaniu ogólnym', [
    [t('Dzienna ekspozycja na drgania A') + sub('x') + t('(8)'), '<A8HX>', '<UA8HX>', t('---'), '<KA8HX>'],
    [t('Dzienna ekspozycja na drgania A') + sub('y') + t('(8)'), '<A8HY>', '<UA8HY>', t('---'), '<KA8HY>'],
    [t('Dzienna ekspozycja na drgania A') + sub('z') + t('(8)'), '<A8HZ>', '<UA8HZ>', t('---'), '<KA8HZ>'],
    [t('Dominująca składowa, dzienna ekspozycja A(8)'), '<A8H>', '<UA8H>', t('0,8'), '<KA8H>'],
    [t('Ekspozycja trwająca 30 minut i krócej A(30min)'), '<A30H>', '<UA30H>', t('3,2'), '<KA30H>'],
], [para(t('Czas ekspozycji na drgania T') + sub('e') + t(' = ') + '<TEH>' + t(' min.'), align='ql', size=18,
         raw=True)] + VIB_NOTES)

DO3_W = [400, 2400, 1500, 700, 1000, 1000, 1000, 900, 738]
F['DrganiaOTabela3A.rtf'] = [table_title('Wyniki badań drgań o działaniu ogólnym – zestawienie stanowisk pracy'),
                             para(t('Zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql', size=18, raw=True,
                                  keep=True)] + \
    row(DO3_W, [t('Lp.'), t('Stanowisko pracy, czynność'), t('Miejsce pomiarów'), t('T [min]'),
                t('A') + sub('x') + t('(8)') + MS2, t('A') + sub('y') + t('(8)') + MS2,
                t('A') + sub('z') + t('(8)') + MS2, t('A(8)') + MS2, t('A(30min)') + MS2], header=True, size=14)
F['DrganiaOTabela3B.rtf'] = row(DO3_W, ['<LP>', '\\b <STANOWISKOH>', '<MIEJSCEBADANH>', '<TEH>', '<A8HX> <UA8HX>',
                                        '<A8HY> <UA8HY>', '<A8HZ> <UA8HZ>', '\\b <A8H> <UA8H>', '<A30H> <UA30H>'],
                                size=14, aligns=['qc', 'ql', 'ql'] + ['qc'] * 6)
F['DrganiaOTabela3C.rtf'] = row(DO3_W, ['', '<LPDO>. <CZYNNOSCH>', '<LOKALIZACJA>', '<CZASZH>', '<UAX>', '<UAY>',
                                        '<UAZ>', '', ''], size=14, aligns=['qc', 'ql', 'ql'] + ['qc'] * 6)
F['DrganiaOTabela3D.rtf'] = table_end() + VIB_NOTES

DM_W = [450, 1650, 650, 850, 1500, 850, 850, 850, 900, 1088]
DM_HEAD = [t('Lp.'), t('Czynność zawodowa'), t('T') + sub('i') + t(' [min]'), t('Ręka'),
           t('Lokalizacja przetworników'), t('a') + sub('hw,x') + MS2, t('a') + sub('hw,y') + MS2,
           t('a') + sub('hw,z') + MS2, t('a') + sub('hv') + MS2, t('Udział A') + sub('i') + t('(8)') + MS2]
DM_ALIGNS = ['qc', 'ql', 'qc', 'ql', 'ql'] + ['qc'] * 5
F['DRGMITABNAG.rtf'] = [table_title('Wyniki badań drgań przenoszonych przez kończyny górne na stanowisku pracy')] + \
    key_value_table(POSITION_INFO) + table_end() + \
    [para(t('Wyniki pomiarów (wartości zmierzone, w nawiasie wartość skuteczna)'), align='ql', size=16, raw=True,
          keep=True)] + row(DM_W, DM_HEAD, header=True, size=16)
F['DRGMITABWY.rtf'] = row(DM_W, ['<LP>', '<CZYNNOSCH>', '<CZASZH>', t('pierwsza'), '<LOKALIZACJAP>',
                                 '<AXIRP> (<AXP>)', '<AYIRP> (<AYP>)', '<AZIRP> (<AZP>)', '<AVP>', '<UAVP>'],
                          size=16, aligns=DM_ALIGNS) + \
    row(DM_W, ['', '', '', t('druga'), '<LOKALIZACJAL>', '<AXIRL> (<AXL>)', '<AYIRL> (<AYL>)', '<AZIRL> (<AZL>)',
               '<AVL>', '<UAVL>'], size=16, aligns=DM_ALIGNS)
F['DRGMITABWYEND.rtf'] = table_end()
F['DRGMITABOCENA.rtf'] = vibration_assessment('Ocena narażenia na drgania przenoszone przez kończyny górne', [
    [t('Dzienna ekspozycja A(8), ręka pierwsza'), '<A8VP>', '<UA8VP>', t('2,8'), '<KA8VP>'],
    [t('Ekspozycja 30 min A(30min), ręka pierwsza'), '<A30VP>', '<UA30VP>', t('11,2'), '<KA30VP>'],
    [t('Dzienna ekspozycja A(8), ręka druga'), '<A8VL>', '<UA8VL>', t('2,8'), '<KA8VL>'],
    [t('Ekspozycja 30 min A(30min), ręka druga'), '<A30VL>', '<UA30VL>', t('11,2'), '<KA30VL>'],
], [para(t('Czas ekspozycji na drgania T') + sub('e') + t(': ręka pierwsza ') + '<TERP>' + t(' min, ręka druga ') +
         '<TERL>' + t(' min.'), align='ql', size=18, raw=True)] + VIB_NOTES)

DM3_W = [400, 2400, 1500, 738, 1150, 1150, 1150, 1150]
F['DrganiaMTabela3A.rtf'] = [table_title('Wyniki badań drgań przenoszonych przez kończyny górne – zestawienie '
                                         'stanowisk pracy'),
                             para(t('Zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql', size=18, raw=True,
                                  keep=True)] + \
    row(DM3_W, [t('Lp.'), t('Stanowisko pracy, czynność'), t('Miejsce pomiarów'), t('T [min]'),
                t('A(8) ręka pierwsza') + MS2, t('A(30min) ręka pierwsza') + MS2, t('A(8) ręka druga') + MS2,
                t('A(30min) ręka druga') + MS2], header=True, size=14)
F['DrganiaMTabela3B.rtf'] = row(DM3_W, ['<LP>', '\\b <STANOWISKOH>', '<MIEJSCEBADANH>', '<TERP>', '\\b <A8VP> <UA8VP>',
                                        '<A30VP> <UA30VP>', '\\b <A8VL> <UA8VL>', '<A30VL> <UA30VL>'],
                                size=14, aligns=['qc', 'ql', 'ql'] + ['qc'] * 5)
F['DrganiaMTabela3C.rtf'] = row(DM3_W, ['', '<LPDO>. <CZYNNOSCH>', '', '<CZASZH>', t('a') + sub('hv') + t(' = ') +
                                        '<AVP>', '', t('a') + sub('hv') + t(' = ') + '<AVL>', ''], size=14,
                                aligns=['qc', 'ql', 'ql'] + ['qc'] * 5)
F['DrganiaMTabela3D.rtf'] = table_end() + VIB_NOTES

# Their rows of the summary assessment.
F['OCENATABWYDO.rtf'] = [line for label, w, u, k in [
    (t('Drgania o działaniu ogólnym – A(8)') + MS2, 'A8OCENADO', 'A8AOCENADO', 'A8OCENADO'),
    (t('Drgania o działaniu ogólnym – A(30min)') + MS2, 'A30OCENADO', 'A30OCENADO', 'A30OCENADO')]
    for line in row(AS_W, [label, '<WSKAZNIK%s>' % w, '<NIEPEWNOSC%s>' % u, '<KROTNOSC%s>' % k],
                    aligns=['ql', 'qc', 'qc', 'qc'])]
F['OCENATABLICADO.rtf'] = row(LI_W, [
    t('Drgania o działaniu ogólnym: A(8), A(30min)') + MS2,
    '<WSKAZNIKA8OCENADO> <NIEPEWNOSCA8AOCENADO> / <KROTNOSCA8OCENADO>',
    '<WSKAZNIKA30OCENADO> <NIEPEWNOSCA30OCENADO> / <KROTNOSCA30OCENADO>', ''], aligns=['ql', 'qc', 'qc', 'qc'])
DM_AS = [(t('Drgania miejscowe, ręka pierwsza – A(8)') + MS2, 'A8OCENADM', 'A8AOCENADM'),
         (t('Drgania miejscowe, ręka pierwsza – A(30min)') + MS2, 'A30OCENADM', 'A30OCENADM'),
         (t('Drgania miejscowe, ręka druga – A(8)') + MS2, 'A8OCENADMB', 'A8AOCENADMB'),
         (t('Drgania miejscowe, ręka druga – A(30min)') + MS2, 'A30OCENADMB', 'A30OCENADMB')]
F['OCENATABWYDM.rtf'] = [line for label, w, u in DM_AS for line in row(
    AS_W, [label, '<WSKAZNIK%s>' % w, '<NIEPEWNOSC%s>' % u, '<KROTNOSC%s>' % w], aligns=['ql', 'qc', 'qc', 'qc'])]
F['OCENATABLICADM.rtf'] = [line for hand, b in (('pierwsza', ''), ('druga', 'B')) for line in row(LI_W, [
    t('Drgania miejscowe, ręka ' + hand + ': A(8), A(30min)') + MS2,
    '<WSKAZNIKA8OCENADM%s> <NIEPEWNOSCA8AOCENADM%s> / <KROTNOSCA8OCENADM%s>' % (b, b, b),
    '<WSKAZNIKA30OCENADM%s> <NIEPEWNOSCA30OCENADM%s> / <KROTNOSCA30OCENADM%s>' % (b, b, b), ''],
    aligns=['ql', 'qc', 'qc', 'qc'])]
# Chemical agents by stationary sampling (CS): each activity with its samples
# (the activity and its exposure time merged down its samples) and the
# activity's geometric mean with its confidence limits, then each short
# process with its samples and its mean, and the assessment against NDS and
# NDSCh; by direct-reading instruments (GT): one row per activity and one per
# short process with the readings as typed.


def merged_cells(widths, cells, first, merged, size=16, aligns=None):
    """A row whose cells `merged` start (`first`) or continue vertically merged cells."""
    lines = row(widths, cells, size=size, aligns=aligns)
    for cell in merged:
        lines[1 + cell] = lines[1 + cell].replace(
            '\\clvertalc', '\\clvmgf\\clvertalc' if first else '\\clvmrg\\clvertalc', 1)
    return lines


MG3 = t(' [mg/m') + sup('3') + t(']')
GM_ASSESS_ROWS = [
    [t('Wskaźnik narażenia X') + sub('gw') + t(' (NDS)'), '<CW>', '<UCW>', '<NDS>', '<KNDS>'],
    [t('Dolna i górna granica przedziału ufności DG') + sub('w') + t(', GG') + sub('w'), '<DGWC> ' + t('–') +
     ' <GGWC>', '', '', ''],
    [t('Najwyższe stężenie chwilowe X') + sub('(15)') + t(' (NDSCh)'), '<CH1>', '<UCH1>', '<NDSCH>', '<KNDSCH1>'],
    [t('Drugie co do wielkości stężenie chwilowe X') + sub('(15)') + t(' (NDSCh)'), '<CH2>', '<UCH2>', '<NDSCH>',
     '<KNDSCH2>'],
]
GM_NOTES = [
    para(t('Łączny czas narażenia T = ') + '<TEH>' + t(' min. Wskaźnik narażenia jest sumą średnich geometrycznych '
                                                       'czynności ważoną czasem narażenia w odniesieniu do 480 min.'),
         align='ql', size=18, raw=True),
] + NOTES[1:]


def geometric_assessment():
    return table_end() + \
        [para('Ocena narażenia na czynnik chemiczny', align='ql', bold=True, size=20, before=120, keep=True)] + \
        row(CD_ASSESS_W, CD_ASSESS_HEAD, header=True) + \
        [line for r in GM_ASSESS_ROWS for line in row(CD_ASSESS_W, r, aligns=['ql'] + ['qc'] * 4)] + \
        table_end() + GM_NOTES


def geometric_title(method):
    return [table_title('Wyniki badań czynnika chemicznego ' + method)] + \
        key_value_table([('Czynnik chemiczny', '<RODZAJPYL>')] + POSITION_INFO) + table_end()


CS_W = [1900, 1100, 1150, 1250, 1100, 1200, 1938]
CS_HEAD = [t('Czynność zawodowa (proces)'), t('Czas narażenia T') + sub('i') + t(' [min]'), t('Nr próbki powietrza'),
           t('Czas pobierania [min]'), t('Masa związku w próbce [mg]'), t('Stężenie X') + sub('i') + MG3,
           t('Średnia X') + sub('gi') + t(' procesu') + MG3]
CS_ALIGNS = ['ql', 'qc', 'qc', 'qc', 'qc', 'qc', 'qc']
CS_SAMPLE = ['<NRPROBKI>', '<TIPOB>', '<MOC>', '<STEZENIEXI>']

F['CHEMSTTABNAG.rtf'] = geometric_title('metodą stacjonarną')
F['CHEMSTTABOZN.rtf'] = [para(t('Granica oznaczalności w próbce: ') + '<OZNACZALNOSC>' + t(' mg'), align='ql',
                              size=18, raw=True, keep=True)] + row(CS_W, CS_HEAD, header=True, size=16)
F['CHEMSTTABOWY.rtf'] = merged_cells(CS_W, ['<LP>. <CZYNNOSCH>', '<CZASEXP>'] + CS_SAMPLE +
                                     ['<STEZENIEXICH> <USTEZENIEXICH>'], True, [0, 1, 6], aligns=CS_ALIGNS)
F['CHEMSTTABWYSCAL.rtf'] = merged_cells(CS_W, ['', ''] + CS_SAMPLE + [''], False, [0, 1, 6], aligns=CS_ALIGNS)
# A row of one sample needs no closing cell: the merges that began stay single cells.
F['CHEMSTTABWYZERO.rtf'] = ['{}']
F['CHEMSTTABWYPODS.rtf'] = row([TEXT_W], [
    t('Czynność ') + '<LP>' + t(': średnia geometryczna X') + sub('gi') + t(' = ') + '<XGI>' + MG3 +
    t(', przedział ufności DG') + sub('i') + t(' – GG') + sub('i') + t(': ') + '<DGI>' + t(' – ') + '<GGI>' + MG3],
    size=16, aligns=['ql'])
F['CHEMSTTABOCENA.rtf'] = geometric_assessment()

CS3_W = [450, 2788, 1100, 900, 1200, 1300, 1900]
CS3_ALIGNS = ['qc', 'ql', 'qc', 'qc', 'qc', 'qc', 'ql']
F['ChemiaStTabela3A.rtf'] = [table_title('Wyniki badań czynników chemicznych metodą stacjonarną – zestawienie '
                                         'stanowisk pracy'),
                             para(t('Zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql', size=18, raw=True,
                                  keep=True)] + \
    row(CS3_W, [t('Lp.'), t('Stanowisko pracy, czynność (T') + sub('i') + t(')'), t('Nr próbki'), t('t [min]'),
                t('Masa [mg]'), t('X') + sub('i') + MG3, t('Wyniki') + MG3], header=True, size=16)
F['ChemiaStTabela3B.rtf'] = row(CS3_W, [
    '<LP>', '\\b <STANOWISKOH>\\b0  (<RODZAJPYL>)', '', '', t('NDS: ') + '<NDS>', t('NDSCh: ') + '<NDSCH>',
    t('X') + sub('gw') + t(' = ') + '<CW> <UCW>; ' + t('X') + sub('(15)') + t(' = ') + '<CH1> <UCH1>, <CH2> <UCH2>'],
    size=16, aligns=CS3_ALIGNS)
F['ChemiaStTabela3C.rtf'] = merged_cells(CS3_W, ['', '<CZYNNOSCH> (<CZASEXP> min)'] + CS_SAMPLE +
                                         ['<STEZENIEXICH> <USTEZENIEXICH>'], True, [1, 6], aligns=CS3_ALIGNS)
F['ChemiaStTabela3CC.rtf'] = merged_cells(CS3_W, ['', ''] + CS_SAMPLE + [''], False, [1, 6], aligns=CS3_ALIGNS)
F['ChemiaStTabela3CZ.rtf'] = ['{}']
F['ChemiaStTabela3D.rtf'] = row(CS3_W, ['', '', '', '', '', '', t('X') + sub('gi') + t(' = ') + '<XGI> (' +
                                        t('DG') + sub('i') + ' <DGI>, ' + t('GG') + sub('i') + ' <GGI>)'],
                                size=16, aligns=CS3_ALIGNS)
F['ChemiaStTabela3E.rtf'] = table_end() + NOTES[1:]

GT_W = [450, 2400, 900, 1688, 1200, 1000, 1000, 1000]
GT_HEAD = [t('Lp.'), t('Czynność zawodowa (proces)'), t('Czas narażenia T') + sub('i') + t(' [min]'),
           t('Stężenia odczytane [ppm]'), t('X') + sub('gi') + MG3, t('DG') + sub('i') + MG3,
           t('GG') + sub('i') + MG3, t('Ocena zgodności z')]
GT_ALIGNS = ['qc', 'ql', 'qc', 'ql', 'qc', 'qc', 'qc', 'qc']
F['CHEMGTTABNAG.rtf'] = geometric_title('przyrządami o bezpośrednim odczycie')
F['CHEMGTTABOZN.rtf'] = [para(t('Granica oznaczalności: ') + '<OZNACZALNOSC>' + t(' ppm'), align='ql', size=18,
                              raw=True, keep=True)] + row(GT_W, GT_HEAD, header=True, size=16)
F['CHEMGTTABOWY.rtf'] = row(GT_W, ['<LP>', '<CZYNNOSCH>', '<CZASEXP>', '<STEZENIEXI>', '<XGI>', '<DGI>', '<GGI>',
                                   t('NDS')], size=16, aligns=GT_ALIGNS)
F['CHEMGTTABWYNDSCH.rtf'] = row(GT_W, ['<LP>', '<CZYNNOSCH>', '<CZASEXP>', '<STEZENIEXI>', '<XGI> <UXGI>', '', '',
                                       t('NDSCh')], size=16, aligns=GT_ALIGNS)
F['CHEMGTTABOCENA.rtf'] = geometric_assessment()

GT3_W = [450, 2788, 900, 2000, 1600, 1900]
GT3_ALIGNS = ['qc', 'ql', 'qc', 'ql', 'qc', 'ql']
F['ChemiaGtTabela3A.rtf'] = [table_title('Wyniki badań czynników chemicznych przyrządami o bezpośrednim odczycie '
                                         '– zestawienie stanowisk pracy'),
                             para(t('Zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql', size=18, raw=True,
                                  keep=True)] + \
    row(GT3_W, [t('Lp.'), t('Stanowisko pracy, czynność'), t('T') + sub('i') + t(' [min]'), t('Odczyty [ppm]'),
                t('X') + sub('gi') + MG3, t('Wyniki') + MG3], header=True, size=16)
F['ChemiaGtTabela3B.rtf'] = row(GT3_W, [
    '<LP>', '\\b <STANOWISKOH>\\b0  (<RODZAJPYL>)', '', t('NDS: ') + '<NDS>; ' + t('NDSCh: ') + '<NDSCH>', '',
    t('X') + sub('gw') + t(' = ') + '<CW> <UCW>; ' + t('X') + sub('(15)') + t(' = ') + '<CH1> <UCH1>, <CH2> <UCH2>'],
    size=16, aligns=GT3_ALIGNS)
F['ChemiaGtTabela3C.rtf'] = row(GT3_W, ['', '<LP>. <CZYNNOSCH>', '<CZASEXP>', '<STEZENIEXI>', '<XGI>',
                                        t('DG') + sub('i') + ' <DGI>, ' + t('GG') + sub('i') + ' <GGI>'],
                                size=16, aligns=GT3_ALIGNS)
F['ChemiaGtTabela3D.rtf'] = row(GT3_W, ['', '<LP>. <CZYNNOSCH> (' + t('NDSCh') + ')', '<CZASEXP>', '<STEZENIEXI>',
                                        '<XGI> <UXGI>', ''], size=16, aligns=GT3_ALIGNS)
F['ChemiaGtTabela3E.rtf'] = table_end() + NOTES[1:]

# Workplace lighting (OS): per room a table of its zones, each judged against
# the requirement of EN 12464-1 it was given.
OS_INFO = [
    ('Zleceniodawca', '<KLIENTNAZWAH>'),
    ('Badane pomieszczenie, obszar', '<MIEJSCEBADANH>'),
    ('Data wykonania pomiarów', '<DATABADANH>'),
    ('Data wykonania obliczeń', '<DATAOBLICZENH>'),
    ('Opis pomieszczenia', '<OPISPOMH>'),
    ('Procesy pracy', '<PROCESYPRACYH>'),
    ('System pracy', '<SYSTEMPRACYH>'),
    ('Oświetlenie ogólne', '<OSWIETLENIEOGOLNE>'),
    ('Oświetlenie miejscowe', '<OSWOETLENIEMIEJSCOWE>'),
    ('Wskaźnik oddawania barw Ra', '<WSKAZNIKRA>'),
    ('Warunki metrologiczne', '<WARUNKIMETEOH>'),
]
LIGHT_NOTES = [
    para(t('Objaśnienie: ') + '<WSPROZH>', align='ql', size=16, after=0, raw=True),
    para('<PODWYKONASTWOH>', align='ql', size=16, bold=True, raw=True),
]
OSW_W = [400, 1900, 900, 1500, 1200, 800, 700, 1038, 500, 700]
OSW_ALIGNS = ['qc', 'ql', 'qc', 'ql', 'qc', 'qc', 'qc', 'qc', 'qc', 'qc']
F['OSWTABNAG.rtf'] = [table_title('Wyniki badań oświetlenia miejsc pracy')] + key_value_table(OS_INFO) + \
    table_end() + row(OSW_W, [
        t('Lp.'), t('Obszar zadania, czynność'), t('Rodzaj oświetlenia'), t('Wyniki pomiarów E') + sub('i') +
        t(' [lx]'), t('E') + sub('śr') + t(' [lx]'), t('E') + sub('m') + t(' wymagane [lx]'),
        t('Ocena E'), t('U') + sub('o'), t('U') + sub('o') + t(' wym.'), t('Ocena U') + sub('o')],
        header=True, size=14)
F['OSWTABWY.rtf'] = row(OSW_W, ['<LP>', '<MIEJSCEBADOSW>', '<RODZAJOSW>', '<EPOMIAR>', '<ESR> <UESR>', '<ENDN>',
                                 '\\b <EOCENA>', '<RSR> <URSR>', '<RNDN>', '\\b <ROCENA>'], size=14, aligns=OSW_ALIGNS)
F['OSWTABWYEND.rtf'] = table_end() + [
    para(t('Ocena: TAK – wymaganie spełnione, NIE – niespełnione, -- – brak wymagania lub wyniku; '
           'E') + sub('śr') + t(' porównano z eksploatacyjnym natężeniem oświetlenia E') + sub('m') +
         t(', U') + sub('o') + t(' z wymaganą równomiernością (PN-EN 12464-1).'), align='ql', size=16, raw=True)] + \
    LIGHT_NOTES

# Emergency lighting (OE): per room its luminaires, then each zone with its
# results judged against PN-EN 1838 and its points against the zone's minimum.
OE_INFO = [
    ('Zleceniodawca', '<KLIENTNAZWAH>'),
    ('Badane pomieszczenie, obszar', '<BADANEPOMIESZCZENIE>'),
    ('Data wykonania pomiarów', '<DATABADANH>'),
    ('Data wykonania obliczeń', '<DATAOBLICZENH>'),
    ('Opis pomieszczenia', '<OPISPOMH>'),
    ('Procesy pracy', '<PROCESYPRACYH>'),
    ('System pracy', '<SYSTEMPRACYH>'),
    ('Czas wytworzenia oświetlenia', '<CZASZADZIALANIA>'),
    ('Czas działania oświetlenia', '<CZASSTOSOWANIA>'),
    ('Warunki metrologiczne', '<WARUNKIMETEOH>'),
]
OPR_W = [450, 2688, 1400, 1300, 1000, 1300, 1500]
F['OSWEWTABNAG.rtf'] = [table_title('Wyniki badań oświetlenia ewakuacyjnego')] + key_value_table(OE_INFO) + \
    table_end() + [para('Zainstalowane oprawy oświetlenia ewakuacyjnego', align='ql', bold=True, size=18,
                        keep=True)] + \
    row(OPR_W, [t('Lp.'), t('Typ, rodzaj opraw'), t('Sposób zawieszenia'), t('Wysokość zawieszenia'),
                t('Ilość opraw'), t('W tym nieczynnych'), t('Wskaźnik Ra')], header=True, size=16)
F['OSWEWTABOPR.rtf'] = row(OPR_W, ['<LPO>', '<RODZOPRAWY>', '<SPOSOBZAWIESZENIA>', '<WYSOPR>', '<ILOSCOPR>',
                                    '<NIECZYNNECHOPR>', '<RAOPR>'], size=16,
                           aligns=['qc', 'ql', 'ql', 'qc', 'qc', 'qc', 'qc'])
F['OSWEWTABOPREND.rtf'] = table_end()
OEW_W = [450, 2588, 1500, 1300, 1300, 1300, 1200]
F['OSWEWTABWYNAG.rtf'] = [para('Wyniki pomiarów', align='ql', bold=True, size=18, keep=True)] + \
    row(OEW_W, [t('Lp.'), t('Strefa, punkt pomiarowy'), t('Wielkość'), t('Wynik'), t('Wymaganie'),
                t('Ocena'), t('')], header=True, size=16)
OEW_ALIGNS = ['qc', 'ql', 'ql', 'qc', 'qc', 'qc', 'qc']
F['OSWEWTABWYSTREFA.rtf'] = \
    row(OEW_W[:3] + [sum(OEW_W[3:])], ['', '\\b <STREFAOSWE>', t('Norma'), '<NORMAOE>'], size=16,
        aligns=OEW_ALIGNS[:3] + ['ql']) + \
    row(OEW_W, ['', '', t('E') + sub('śr') + t(' [lx]'), '<ESROE> <UESROE>', '<ESRNORMA>', '\\b <ESRPN>', ''],
        size=16, aligns=OEW_ALIGNS) + \
    row(OEW_W, ['', '', t('E') + sub('min') + t(' [lx]'), '<EMIN> <UEMIN>', '<EMINNORMA>', '\\b <EMINPN>', ''],
        size=16, aligns=OEW_ALIGNS) + \
    row(OEW_W, ['', '', t('E') + sub('max') + t(' [lx]'), '<EMAX>', '', '', ''], size=16, aligns=OEW_ALIGNS) + \
    row(OEW_W, ['', '', t('E') + sub('max') + t('/E') + sub('min'), '<EDEOE> <UEDEOE>', '<EDENORMA>',
                '\\b <EDEPN>', ''], size=16, aligns=OEW_ALIGNS)
F['OSWEWTABWY.rtf'] = row(OEW_W, ['<LP>', t('Punkt ') + '<PUNKTOE>', t('E') + sub('i') + t(' [lx]'), '<EIOE>',
                                  '<EMINNORMA>', '\\b <EIPN>', ''], size=16, aligns=OEW_ALIGNS)
F['OSWEWTABWYSCAL.rtf'] = F['OSWEWTABWY.rtf']
F['OSWEWTABWYEND.rtf'] = table_end() + [
    para(t('Ocena: TAK – wymaganie spełnione, NIE – niespełnione, -- – brak wymagania lub wyniku; minimalne '
           'natężenie w punktach drogi ewakuacyjnej (oś drogi) i stosunek E') + sub('max') + t('/E') + sub('min') +
         t(' według PN-EN 1838.'), align='ql', size=16, raw=True)] + LIGHT_NOTES

# --------------------------------------------------------------------------- register documents
# The exports of the registers (SZABLONY/DOKUMENTY): a head that opens the document with its title
# and the table heading, one row fragment, and a tail with the notes (the writer closes the document).


def register_document(stem, title, columns, landscape=True, about=(), notes=()):
    width = text_width(landscape)
    total = sum(w for _, w, _ in columns)
    widths = [w * width // total for _, w, _ in columns]
    widths[-1] += width - sum(widths)
    head = list(HEADER) + section_start(landscape=landscape, first=True)
    head.append('\\pard\\plain\\s0\\ql\\f16\\fs20\\lang1045')
    head.append(para(title, align='qc', size=26, bold=True, after=160))
    for label, key in about:
        head.append(para('\\b ' + t(label) + '\\b0  ' + key, align='ql', size=20, after=40, raw=True))
    if about:
        head.append(spacer(8))
    head += row(widths, [t(h) for h, _, _ in columns], header=True, size=16)
    F['DOKUMENTY/' + stem + 'A.rtf'] = head
    F['DOKUMENTY/' + stem + 'B.rtf'] = row(widths, [key for _, _, key in columns], size=16,
                                           aligns=['qc'] + ['ql'] * (len(columns) - 1))
    F['DOKUMENTY/' + stem + 'C.rtf'] = table_end() + [para(n, align='ql', size=16) for n in notes]


register_document('SpisWyposazenia', 'SPIS WYPOSAŻENIA POMIAROWO BADAWCZEGO', [
    ('Lp', 5, '<LP>'), ('Nazwa', 22, '<NAZWA>'), ('Typ, model', 12, '<TYP>'),
    ('Nr fabryczny', 11, '<NRFABR>'), ('Nr ewidencyjny', 10, '<NREWIDENCYJNY>'),
    ('W', 4, '<PW>'), ('So', 4, '<PSO>'), ('S', 4, '<PS>'), ('Lokalizacja', 12, '<LOKALIZACJA>'),
    ('Częstość wzorcowania [miesiące]', 9, '<CZWZO>'), ('Częstość sprawdzeń [miesiące]', 9, '<CZSPR>'),
    ('Wymagania', 16, '<WZWYMAG>'), ('Zakres', 14, '<WZZAKRES>')],
    notes=['Legenda: W - wzorcowanie, So - sprawdzenie okresowe w laboratorium, S - sprawdzenia bieżące przed '
           'pomiarami i po pomiarach.', 'Częstość: -- - wyposażenie nie podlega tej kontroli.'])

SCHEDULE_ITEM = [('Lp', 5, '<LP>'), ('Nazwa', 24, '<NAZWA>'), ('Typ, model', 13, '<TYP>'),
                 ('Nr ewidencyjny', 11, '<NREWIDENCYJNY>'), ('Lokalizacja', 14, '<LOKALIZACJA>')]
SCHEDULE_CALIBRATION = [('W', 4, '<PW>'), ('Częstość [mies.]', 8, '<CZWZO>'),
                        ('Data ostatniego wzorcowania', 11, '<DATAWZO>'),
                        ('Data następnego wzorcowania', 11, '<DATAWZN>')]
SCHEDULE_MAINTENANCE = [('K', 4, '<PK>'), ('Częstość [mies.]', 8, '<CZKO>'),
                        ('Data ostatniej konserwacji', 11, '<DATAKOO>'),
                        ('Data następnej konserwacji', 11, '<DATAKON>')]
SCHEDULE_NOTE = ['W - podlega wzorcowaniu, K - podlega konserwacji; -- - nie podlega tej kontroli, '
                 '--- - brak zapisu kontroli.']
register_document('HarmonogramWziKo', 'HARMONOGRAM KONTROLI METROLOGICZNYCH WYPOSAŻENIA',
                  SCHEDULE_ITEM + SCHEDULE_CALIBRATION + SCHEDULE_MAINTENANCE, notes=SCHEDULE_NOTE)
register_document('HarmonogramWz', 'HARMONOGRAM WZORCOWANIA WYPOSAŻENIA', SCHEDULE_ITEM + SCHEDULE_CALIBRATION,
                  notes=SCHEDULE_NOTE)
register_document('HarmonogramKo', 'HARMONOGRAM KONSERWACJI WYPOSAŻENIA', SCHEDULE_ITEM + SCHEDULE_MAINTENANCE,
                  notes=SCHEDULE_NOTE)
register_document('RejestrWzorcowania', 'REJESTR WZORCOWANIA, SPRAWDZENIA I KONSERWACJI WYPOSAŻENIA', [
    ('Lp', 5, '<LP>'), ('Rodzaj kontroli', 17, '<RODZAJKONTROLI>'), ('Data kontroli', 12, '<DATAKONT>'),
    ('Data następnej kontroli', 12, '<DATANASTEPNEJ>'), ('Laboratorium wzorcujące', 22, '<LABKONT>'),
    ('Nr świadectwa', 18, '<NRSWIADECTWA>'), ('Stan', 11, '<STAN>')],
    landscape=False,
    about=[('Nazwa:', '<NAZWA>'), ('Typ, model:', '<TYP>'), ('Nr ewidencyjny:', '<NREWIDENCYJNY>')])
ORDER_COLUMNS = [('Lp', 4, '<LP>'), ('Nr zlecenia', 11, '<NRZLECENIA>'), ('Data przyjęcia', 9, '<DATAZLEC>'),
                 ('Klient', 15, '<NAZWA>'), ('Adres', 17, '<ADRES>'), ('Osoba kontaktowa', 12, '<KONTAKT>'),
                 ('Telefon', 9, '<TELEFON>'), ('Sposób zgłoszenia', 9, '<SPOSOBZGLOSZENIA>'),
                 ('Termin realizacji', 9, '<TERMINREAL>'), ('Nr sprawozdania', 11, '<NRSPRAWOZDANIA>'),
                 ('Data sprawozdania', 9, '<DATASPRAWOZDANIA>')]
register_document('RejestrZlecen', 'REJESTR ZLECEŃ, UMÓW', ORDER_COLUMNS)
# The order register writes, after each order's row, the heading of its scope (C) and a row per
# scope line (D); its tail is E.
ORDER_W = text_width(True)
F['DOKUMENTY/RejestrZlecenE.rtf'] = F.pop('DOKUMENTY/RejestrZlecenC.rtf')
F['DOKUMENTY/RejestrZlecenC.rtf'] = row([ORDER_W * 4 // 100, ORDER_W - ORDER_W * 4 // 100],
                                        ['', '\\i ' + t('Zakres zlecenia:')], size=16)
F['DOKUMENTY/RejestrZlecenD.rtf'] = row([ORDER_W * 4 // 100, ORDER_W * 56 // 100, ORDER_W - ORDER_W * 60 // 100],
                                        ['', '<DZIEDZINA>', '<ZWIOZEK>'], size=16)
# The order review: the order and its client (A), a row per scope line (B), the end of the scope table and
# the entries filled in by hand (C), the subcontracting and the acceptance (D).
REVIEW_W = [TEXT_W * 62 // 100, TEXT_W - TEXT_W * 62 // 100]
F['DOKUMENTY/PrzeglodZapytanA.rtf'] = list(HEADER) + section_start(first=True) + [
    '\\pard\\plain\\s0\\ql\\f16\\fs20\\lang1045',
    para('PRZEGLĄD ZAPYTAŃ, OFERT I UMÓW', align='qc', size=26, bold=True, after=200)] + key_value_table([
        ('Klient (nazwa, adres):', '<KLIENTNAZWA>, <KLIENTADRES>'),
        ('Sposób zapytania:', '<SPOSOBZGLOSZENIA>'),
        ('Data:', '<DATAPRZYJECIA>'),
        ('Przedstawiciel klienta:', '<PRZEDSTAWICIELKLIENTA>'),
        ('Przyjęto do realizacji (termin realizacji):', '<DATAREALIZACJIPLAN>'),
        ('Nr zlecenia:', '<NRZLECENIA>'),
        ('Uwagi do realizacji:', '<UWAGIDOREALIZACJI>')]) + table_end() + [
    para('ZAKRES BADAŃ', align='ql', size=22, bold=True, before=120, keep=True)] + row(
        REVIEW_W, [t('Metody badań'), t('Norma lub procedura')], header=True, size=18)
F['DOKUMENTY/PrzeglodZapytanB.rtf'] = row(REVIEW_W, ['<METODABADAN>', '<NORMY>'], size=18)
F['DOKUMENTY/PrzeglodZapytanC.rtf'] = table_end() + key_value_table([
    ('Odstępstwa od metod badań:', ''),
    ('Termin zakończenia (sposób przekazania sprawozdania):', '')]) + table_end()
F['DOKUMENTY/PrzeglodZapytanD.rtf'] = key_value_table([
    ('Podwykonawstwo oznaczeń (poinformowanie klienta):', '<PODWYKONASTWOM>'),
    ('Akceptacja (klient):', ''),
    ('Akceptacja (laboratorium):', ''),
    ('Uwagi:', '')]) + table_end()
SAMPLE_COLUMNS = [('Lp', 4, '<LP>'), ('Nr próbki', 12, '<NRPROBKI>'), ('Data pobrania', 10, '<DATAPOB>'),
                  ('Czas pobierania [min]', 9, '<CZASPOB>'), ('Nr zlecenia', 12, '<NRZLEC>'),
                  ('Rodzaj badań', 22, '<RODZAJBADAN>')]
SAMPLE_CHEMICAL = [('Rodzaj próbki', 16, '<RODZAJPROBKI>'), ('Związek chemiczny', 15, '<ZWIOZEK>')]
register_document('RejestrProbek', 'REJESTR PRÓBEK', SAMPLE_COLUMNS + SAMPLE_CHEMICAL)
register_document('RejestrProbekChem', 'REJESTR PRÓBEK CHEMICZNYCH', SAMPLE_COLUMNS + SAMPLE_CHEMICAL)
register_document('RejestrProbekPyl', 'REJESTR PRÓBEK PYŁU', SAMPLE_COLUMNS)
register_document('RejestrPracyWyp', 'REJESTR PRACY WYPOSAŻENIA', [
    ('Lp', 5, '<LP>'), ('Data badań', 12, '<DATABADAN>'), ('Nr zlecenia', 14, '<NRZLECENIA>'),
    ('Data zlecenia', 12, '<DATAZLECENIA>'), ('Sprawdzenie przed pomiarami', 22, '<SPRAWDZENIEPRZED>'),
    ('Wniosek', 10, '<STANPRZED>'), ('Sprawdzenie po pomiarach', 22, '<SPRAWDZENIEPO>'), ('Wniosek', 10, '<STANPO>')],
    about=[('Nazwa:', '<NAZWA>'), ('Typ, model:', '<TYP>'), ('Nr ewidencyjny:', '<NREWIDENCYJNY>')])
# Industrial dust by personal sampling (PD): the sampling rows grouped by
# activity (the activity merged down its group), each row's respirable filter
# below its total-dust filter, then the assessment of both fractions; a
# position without respirable results in the total-dust family (CA).
PD_W = [2300, 1100, 1200, 900, 1200, 1200, 1738]
PD_HEAD = [t('Czynność zawodowa'), t('Frakcja pyłu'), t('Nr próbki powietrza'),
           t('Czas pobierania T') + sub('i') + t(' [min]'), t('Masa sączka przed pobraniem [mg]'),
           t('Masa sączka po pobraniu [mg]'), t('Stężenie X') + sub('i') + MG3]
PD_ALIGNS = ['ql', 'qc', 'qc', 'qc', 'qc', 'qc', 'qc']
PD_ROW = ['<FRAKCJA>', '<NRPROBKI>', '<TIPOB>', '<MOC><MOR>', '<MKC><MKR>', '<STEZENIEXIC><STEZENIEXIR>']
PD_INFO = [('Rodzaj pyłu', '<RODZAJPYL>')] + POSITION_INFO
PD_ASSESS_C = [t('Pył całkowity – wskaźnik narażenia C') + sub('w') + t(' (NDS)'), '<CWC>', '<UCWC>', '<NDSC>',
               '<KNDSC>']
PD_ASSESS_R = [t('Pył respirabilny – wskaźnik narażenia C') + sub('w') + t(' (NDS)'), '<CWR>', '<UCWR>', '<NDSR>',
               '<KNDSR>']


def dust_assessment(rows, notes):
    return table_end() + \
        [para('Ocena narażenia na pył', align='ql', bold=True, size=20, before=120, keep=True)] + \
        row(CD_ASSESS_W, CD_ASSESS_HEAD, header=True) + \
        [line for r in rows for line in row(CD_ASSESS_W, r, aligns=['ql'] + ['qc'] * 4)] + \
        table_end() + notes


def dust_family(prefix, title, assess_rows, notes):
    F[prefix + 'NAG.rtf'] = [table_title(title)] + key_value_table(PD_INFO) + table_end()
    F[prefix + 'OZN.rtf'] = [para(t('Granica oznaczalności analizy wagowej: ') + '<OZNACZALNOSC>' + t(' mg; średnia '
                                  'zmiana masy sączków kontrolnych: ') + '<MSK>' + t(' mg'), align='ql', size=18,
                                  raw=True, keep=True)] + row(PD_W, PD_HEAD, header=True, size=16)
    F[prefix + 'OWY.rtf'] = merged_row(PD_W, ['<CZYNNOSCH>'] + PD_ROW, True, aligns=PD_ALIGNS)
    F[prefix + 'WYSCAL.rtf'] = merged_row(PD_W, [''] + PD_ROW, False, aligns=PD_ALIGNS)
    F[prefix + 'WYZERO.rtf'] = ['{}']
    F[prefix + 'OCENA.rtf'] = dust_assessment(assess_rows, notes)


PD_WKK = para(t('Zawartość wolnej krystalicznej krzemionki: w pyle całkowitym ') + '<WKKCALKOWITY>' +
              t(', w pyle respirabilnym ') + '<WKKRESPIRABILNY>' + t('.'), align='ql', size=18, raw=True)
dust_family('PYLCADOTAB', 'Wyniki badań pyłu całkowitego metodą dozymetrii indywidualnej', [PD_ASSESS_C],
            [para(t('Czas pobierania próbek T') + sub('p') + t(' = ') + '<TEH>' + t(' min.'), align='ql', size=18,
                  raw=True), PD_WKK] + NOTES[1:])
dust_family('PYLDOTAB', 'Wyniki badań pyłu całkowitego i respirabilnego metodą dozymetrii indywidualnej',
            [PD_ASSESS_C, PD_ASSESS_R],
            [para(t('Czas pobierania próbek T') + sub('p') + t(': pył całkowity ') + '<TEH>' +
                  t(' min, pył respirabilny ') + '<TEHR>' + t(' min.'), align='ql', size=18, raw=True), PD_WKK] +
            NOTES[1:])

PD3_W = [450, 2388, 1100, 1100, 800, 1300, 2100]
PD3_ALIGNS = ['qc', 'ql', 'qc', 'qc', 'qc', 'qc', 'ql']
PD3_ROW = ['<FRAKCJA>', '<NRPROBKI>', '<TIPOB>', '<STEZENIEXIC><STEZENIEXIR>', '']
F['PylDiTabela3A.rtf'] = [table_title('Wyniki badań pyłów metodą dozymetrii indywidualnej – zestawienie stanowisk '
                                      'pracy'),
                          para(t('Zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql', size=18, raw=True, keep=True)] + \
    row(PD3_W, [t('Lp.'), t('Stanowisko pracy, czynność'), t('Frakcja'), t('Nr próbki'), t('T') + sub('i') +
                t(' [min]'), t('X') + sub('i') + MG3, t('Wyniki') + MG3], header=True, size=16)
F['PylDiTabela3B.rtf'] = row(PD3_W, [
    '<LP>', '\\b <STANOWISKOH>\\b0  (<RODZAJPYL>)', '', '', '', t('NDS: ') + '<NDSC> / <NDSR>',
    t('C') + sub('w') + t(' całk. = ') + '<CWC> <UCWC>; ' + t('C') + sub('w') + t(' resp. = ') + '<CWR> <UCWR>'],
    size=16, aligns=PD3_ALIGNS)
F['PylDiTabela3C.rtf'] = merged_row(PD3_W, ['', '<CZYNNOSCH>'] + PD3_ROW, True, aligns=PD3_ALIGNS, cell=1)
F['PylDiTabela3CC.rtf'] = merged_row(PD3_W, ['', ''] + PD3_ROW, False, aligns=PD3_ALIGNS, cell=1)
F['PylDiTabela3CCC.rtf'] = F['PylDiTabela3CC.rtf']
F['PylDiTabela3CZ.rtf'] = ['{}']
F['PylDiTabela3D.rtf'] = table_end() + NOTES[1:]

# The dust rows of the summary assessment (PD, PS; PW with fibres).
F['OCENATABWYP.rtf'] = [line for label, n, limit in (
    (t('pył całkowity'), 'CA', '<NDSCA>'), (t('pył respirabilny'), 'RE', '<NDSRE>')) for line in row(
    AS_W, ['<RODZAJOCENAP> ' + t('[mg/m') + sup('3') + t('] – ') + label + t(' (NDS: ') + limit + t(')'),
           '<WSKAZNIK%sOCENA>' % n, '<NIEPEWNOSC%sOCENA>' % n, '<KROTNOSC%sOCENA>' % n],
    aligns=['ql', 'qc', 'qc', 'qc'])]
F['OCENATABLICAPL.rtf'] = row(LI_W, [
    '<RODZAJOCENAP> ' + t('[mg/m') + sup('3') + t(']: C') + sub('w') + t(' całk., C') + sub('w') + t(' resp.'),
    '<WSKAZNIKCAOCENA> <NIEPEWNOSCCAOCENA> / <KROTNOSCCAOCENA>',
    '<WSKAZNIKREOCENA> <NIEPEWNOSCREOCENA> / <KROTNOSCREOCENA>', t('NDS: ') + '<NDSCA> / <NDSRE>'],
    aligns=['ql', 'qc', 'qc', 'qc'])

# Industrial dust by stationary sampling (PS): each activity with the filter
# samples of its fractions (the activity and its exposure times merged down
# its samples) and its geometric means, then the assessment of both
# fractions; a position without a respirable index in the total-dust family.
PS_W = [2000, 900, 1100, 1100, 1000, 1000, 1000, 1638]
PS_HEAD = [t('Czynność zawodowa (T') + sub('i') + t(' [min])'), t('Frakcja pyłu'), t('Nr próbki powietrza'),
           t('Czas pobierania [min]'), t('Masa sączka m') + sub('1') + t(' [mg]'),
           t('Masa sączka m') + sub('2') + t(' [mg]'), t('Stężenie X') + sub('i') + MG3,
           t('Średnia X') + sub('gi') + MG3]
PS_ALIGNS = ['ql', 'qc', 'qc', 'qc', 'qc', 'qc', 'qc', 'qc']
PS_SAMPLE = ['<FRAKCJA>', '<NRPROBKI>', '<TIPOB>', '<MOC><MOR>', '<MKC><MKR>', '<STEZENIEXIC><STEZENIEXIR>']
PS_ACTIVITY = '<LP>. <CZYNNOSCH> (' + t('całk. ') + '<CZASEXPC>' + t(', resp. ') + '<CZASEXPR>' + t(' min)')
PS_ASSESS_C = [t('Pył całkowity – wskaźnik narażenia X') + sub('gw') + t(' (NDS)'), '<CWC>', '<UCWC>', '<NDSC>',
               '<KNDSC>']
PS_ASSESS_R = [t('Pył respirabilny – wskaźnik narażenia X') + sub('gw') + t(' (NDS)'), '<CWR>', '<UCWR>', '<NDSR>',
               '<KNDSR>']
PS_LIMITS_C = [t('Pył całkowity – przedział ufności DG') + sub('w') + t(' – GG') + sub('w'),
               '<DGWC> ' + t('–') + ' <GGWC>', '', '', '']
PS_LIMITS_R = [t('Pył respirabilny – przedział ufności DG') + sub('w') + t(' – GG') + sub('w'),
               '<DGWR> ' + t('–') + ' <GGWR>', '', '', '']
PS_WKK = para(t('Zawartość wolnej krystalicznej krzemionki: w pyle całkowitym ') + '<WKKCALKOWITY>' +
              t(', w pyle respirabilnym ') + '<WKKRESPIRABILNY>' + t('.'), align='ql', size=18, raw=True)


def stationary_dust_family(prefix, title, assess_rows, notes):
    F[prefix + 'NAG.rtf'] = [table_title(title)] + key_value_table(PD_INFO) + table_end()
    F[prefix + 'OZN.rtf'] = [para(t('Granica oznaczalności analizy wagowej: ') + '<OZNACZALNOSC>' + t(' mg'),
                                  align='ql', size=18, raw=True, keep=True)] + row(PS_W, PS_HEAD, header=True, size=16)
    F[prefix + 'OWY.rtf'] = merged_cells(PS_W, [PS_ACTIVITY] + PS_SAMPLE + [''], True, [0, 7], aligns=PS_ALIGNS)
    F[prefix + 'WYSCAL.rtf'] = merged_cells(PS_W, [''] + PS_SAMPLE + [''], False, [0, 7], aligns=PS_ALIGNS)
    F[prefix + 'WYZERO.rtf'] = ['{}']
    F[prefix + 'WYPODS.rtf'] = row([TEXT_W], [
        t('Czynność ') + '<LP>' + t(': pył całkowity X') + sub('gi') + t(' = ') + '<XGIC>' + t(' (') + '<DGIC>' +
        t(' – ') + '<GGIC>' + t('); pył respirabilny X') + sub('gi') + t(' = ') + '<XGIR>' + t(' (') + '<DGIR>' +
        t(' – ') + '<GGIR>' + t(')') + MG3], size=16, aligns=['ql'])
    F[prefix + 'OCENA.rtf'] = dust_assessment(assess_rows, notes)


stationary_dust_family('PYLCASTTAB', 'Wyniki badań pyłu całkowitego metodą stacjonarną', [PS_ASSESS_C, PS_LIMITS_C],
                       [para(t('Łączny czas narażenia T = ') + '<TEH>' + t(' min.'), align='ql', size=18, raw=True),
                        PS_WKK] + NOTES[1:])
stationary_dust_family('PYLSTTAB', 'Wyniki badań pyłu całkowitego i respirabilnego metodą stacjonarną',
                       [PS_ASSESS_C, PS_LIMITS_C, PS_ASSESS_R, PS_LIMITS_R],
                       [para(t('Łączny czas narażenia T: pył całkowity ') + '<TEH>' + t(' min, pył respirabilny ') +
                             '<TEHR>' + t(' min.'), align='ql', size=18, raw=True), PS_WKK] + NOTES[1:])

PS3_W = [450, 2388, 1100, 1100, 800, 1300, 2100]
PS3_ALIGNS = ['qc', 'ql', 'qc', 'qc', 'qc', 'qc', 'ql']
PS3_SAMPLE = ['<FRAKCJA>', '<NRPROBKI>', '<TIPOB>', '<STEZENIEXIC><STEZENIEXIR>']
F['PylStTabela3A.rtf'] = [table_title('Wyniki badań pyłów metodą stacjonarną – zestawienie stanowisk pracy'),
                          para(t('Zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql', size=18, raw=True, keep=True)] + \
    row(PS3_W, [t('Lp.'), t('Stanowisko pracy, czynność'), t('Frakcja'), t('Nr próbki'), t('t [min]'),
                t('X') + sub('i') + MG3, t('Wyniki') + MG3], header=True, size=16)
F['PylStTabela3B.rtf'] = row(PS3_W, [
    '<LP>', '\\b <STANOWISKOH>\\b0  (<RODZAJPYL>)', '', '', '', t('NDS: ') + '<NDSC> / <NDSR>',
    t('X') + sub('gw') + t(' całk. = ') + '<CWC> <UCWC>; ' + t('X') + sub('gw') + t(' resp. = ') + '<CWR> <UCWR>'],
    size=16, aligns=PS3_ALIGNS)
F['PylStTabela3C.rtf'] = merged_cells(PS3_W, ['', PS_ACTIVITY] + PS3_SAMPLE + [''], True, [1], aligns=PS3_ALIGNS)
F['PylStTabela3CC.rtf'] = merged_cells(PS3_W, ['', ''] + PS3_SAMPLE + [''], False, [1], aligns=PS3_ALIGNS)
F['PylStTabela3CZ.rtf'] = ['{}']
F['PylStTabela3D.rtf'] = row(PS3_W, ['', '', '', '', '', '', t('X') + sub('gi') + t(' całk. ') + '<XGIC> (<DGIC>' + t(' – ') +
                                     '<GGIC>); ' + t('resp. ') + '<XGIR> (<DGIR>' + t(' – ') + '<GGIR>)'],
                             size=16, aligns=PS3_ALIGNS)
F['PylStTabela3E.rtf'] = table_end() + NOTES[1:]
# Hot (MG), moderate (MU) and cold (MZ) environments: per activity the readings
# as typed at head, abdomen and ankle height and their averages, then the
# position's assessment.
DEG = t(' [°C]')
MIK_HEIGHTS = [('G', 'Głowa'), ('B', 'Brzuch'), ('K', 'Kostki nóg')]


def mik_activity_rows(widths, stems, per_height, average, size=14):
    """An activity's rows: one per height with the readings of `stems`, then its averages."""
    lines = []
    for i, (h, name) in enumerate(MIK_HEIGHTS):
        first = ['<LP>', '<CZYNNOSCH>', '<CZASZH>'] if i == 0 else ['', '', '']
        lines += row(widths, first + [t(name)] + ['<%s%sI>' % (s, h) for s in stems] + per_height(h), size=size,
                     aligns=['qc', 'ql', 'qc', 'ql'] + ['qc'] * (len(widths) - 4))
    lines += row(widths, ['', '', '', '\\b ' + t('ŚREDNIA')] + average, size=size,
                 aligns=['qc', 'ql', 'qc', 'ql'] + ['qc'] * (len(widths) - 4))
    return lines


def mik_title(text):
    return [table_title(text)] + key_value_table(POSITION_INFO) + table_end()


MIK_ENVIRONMENT = [para('<SRODOWISKOJEDNORODNE>. ' + t('Odzież: ') + '<ODZIEZOPIS>', align='ql', size=18, raw=True)]

MG_W = [400, 2000, 700, 1100, 1250, 1250, 1250, 900, 788]
F['MIKGOTABNAG.rtf'] = mik_title('Wyniki badań mikroklimatu gorącego – wskaźnik WBGT na stanowisku pracy') + \
    row(MG_W, [t('Lp.'), t('Czynność, miejsce badań'), t('T') + sub('m') + t(' [min]'), t('Wysokość'),
               t('t') + sub('g') + DEG, t('t') + sub('nw') + DEG, t('t') + sub('a') + DEG, t('WBGT') + DEG,
               t('U(WBGT)') + DEG], header=True, size=14)
F['MIKGOTABWY.rtf'] = mik_activity_rows(MG_W, ['TG', 'TNW', 'TA'], lambda h: ['<WBGT%sI>' % h, ''],
                                        ['<TGSR>', '<TNWSR>', '<TASR>', '\\b <WBGTI>', '<UWBGTI>'])
F['MIKGOTABWYEND.rtf'] = table_end()
MG_AS_W = [TEXT_W - 5400, 1800, 1800, 1800]
F['MIKGOTABOCENA.rtf'] = [para('Ocena obciążenia termicznego', align='ql', bold=True, size=20, before=120,
                               keep=True)] + \
    row(MG_AS_W, [t('Wielkość'), t('Wynik') + DEG, t('Niepewność') + DEG, t('Wartość odniesienia WBGT*') + DEG],
        header=True) + \
    row(MG_AS_W, [t('Wskaźnik WBGT obciążenia termicznego'), '<WBGT>', '<UWBGT>', '<WBGTODNIESIENIA>'],
        aligns=['ql', 'qc', 'qc', 'qc']) + table_end() + [
    para(t('Tempo metabolizmu M = ') + '<METABOLIZM>' + t(' W/m') + sup('2') + t('; czas odniesienia T = ') +
         '<CZASODNIESIENIA>' + t(' min; wskaźnik PMV = ') + '<PMV>' + t('; I') + sub('cl') + t(' = ') + '<CLO>' +
         t(' clo.'), align='ql', size=18, raw=True),
    para('<NASLONECZNIENIE>. <OSOBAZAAKLIMATYZOWANA>. <RUCHPOWIETRZA>.', align='ql', size=18, raw=True),
] + MIK_ENVIRONMENT + [
    para(t('* Wartość odniesienia WBGT dla odzieży I') + sub('cl') + t(' = 0,6 clo.'), align='ql', size=16,
         raw=True)] + VIB_NOTES

MG3_W = [400, 2600, 1900, 900, 900, 1700, 1238]
F['MikroklimatGTabela3A.rtf'] = [table_title('Wyniki badań mikroklimatu gorącego – zestawienie stanowisk pracy'),
                                 para(t('Zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql', size=18, raw=True,
                                      keep=True)] + \
    row(MG3_W, [t('Lp.'), t('Stanowisko pracy, czynność'), t('Miejsce pomiarów'), t('T [min]'),
                t('M [W/m') + sup('2') + t(']'), t('WBGT') + DEG, t('WBGT odniesienia') + DEG], header=True, size=14)
F['MikroklimatGTabela3B.rtf'] = row(MG3_W, ['<LP>', '\\b <STANOWISKOH>', '<MIEJSCEBADANH>', '<CZASODNIESIENIA>',
                                            '<METABOLIZM>', '\\b <WBGT> <UWBGT>', '<WBGTODNIESIENIA>'], size=14,
                                    aligns=['qc', 'ql', 'ql'] + ['qc'] * 4)
F['MikroklimatGTabela3C.rtf'] = row(MG3_W, ['', '<LPDO>. <CZYNNOSCH>', '', '<CZASZH>', '',
                                            t('WBGT = ') + '<WBGTI> <UWBGTI>', ''], size=14,
                                    aligns=['qc', 'ql', 'ql'] + ['qc'] * 4)
F['MikroklimatGTabela3D.rtf'] = table_end() + VIB_NOTES
F['OCENATABWYMG.rtf'] = row(AS_W, [
    t('Mikroklimat gorący – wskaźnik WBGT [°C] (wartość odniesienia ') + '<NDNWBGTOCENA>' + t('; M = ') +
    '<MEATBOLIZMOCENA>' + t(' W/m') + sup('2') + t('; I') + sub('cl') + t(' = ') + '<ICLOCENA>' + t(' clo)'),
    '<WSKAZNIKWBGTOCENA>', '<NIEPEWNOSCWBGTAOCENA>', t('---')], aligns=['ql', 'qc', 'qc', 'qc'])
F['OCENATABLICAMG.rtf'] = row(LI_W, [
    t('Mikroklimat gorący: WBGT [°C]'),
    '<WSKAZNIKWBGTOCENA> <NIEPEWNOSCWBGTAOCENA> / ' + t('odniesienie ') + '<NDNWBGTOCENA>',
    t('M = ') + '<MEATBOLIZMOCENA>' + t(' W/m') + sup('2'), t('I') + sub('cl') + t(' = ') + '<ICLOCENA>' + t(' clo')],
    aligns=['ql', 'qc', 'qc', 'qc'])

MU_W = [400, 2000, 700, 1100, 1350, 1350, 1350, 1388]
MU_STEMS_HEAD = [t('t') + sub('g') + DEG, t('t') + sub('a') + DEG, t('RH [%]'), t('v') + sub('a') + t(' [m/s]')]
F['MIKUMTABNAG.rtf'] = mik_title('Wyniki badań mikroklimatu umiarkowanego – wskaźniki PMV i PPD na stanowisku '
                                 'pracy') + \
    row(MU_W, [t('Lp.'), t('Czynność, miejsce badań'), t('T') + sub('m') + t(' [min]'), t('Wysokość')] +
        MU_STEMS_HEAD, header=True, size=14)
MU_RES_W = [400, 2000, 1800, 1800, 1200, 1200, 1238]
F['MIKUMTABWY.rtf'] = mik_activity_rows(MU_W, ['TG', 'TA', 'RH', 'VA'], lambda h: [],
                                        ['<TGSR>', '<TASR>', '<RHSR>', '<VASR>']) + \
    row([400, 2000, 7238], ['', '', t('PMV = ') + '<PMVI> <UPMVI>' + t('; PPD = ') + '<PPDI> <UPPDI>' +
                           t(' %; t') + sub('o') + t(' = ') + '<TOSRI>' + t(' °C; t') + sub('r') + t(' = ') +
                           '<TRSRI>' + t(' °C; v') + sub('ar') + t(' = ') + '<VARSRI>' + t(' m/s; PD') + sub('a') +
                           t(' = ') + '<PDAI>' + t(' %; PD') + sub('r') + t(' = ') + '<PDRI>' + t(' %; DR = ') +
                           '<DRI>' + t(' %')], size=14, aligns=['qc', 'ql', 'ql'])
F['MIKUMTABWYEND.rtf'] = table_end()
MU_AS_W = [TEXT_W - 3600, 1800, 1800]
F['MIKUMTABOCENA.rtf'] = [para('Ocena komfortu termicznego', align='ql', bold=True, size=20, before=120,
                               keep=True)] + \
    row(MU_AS_W, [t('Wskaźnik'), t('Wynik'), t('Niepewność')], header=True) + \
    row(MU_AS_W, [t('Wskaźnik PMV'), '<PMV>', '<UPMV>'], aligns=['ql', 'qc', 'qc']) + \
    row(MU_AS_W, [t('Wskaźnik PPD [%]'), '<PPD>', '<UPPD>'], aligns=['ql', 'qc', 'qc']) + table_end() + [
    para(t('Tempo metabolizmu M = ') + '<METABOLIZM>' + t(' W/m') + sup('2') + t('; I') + sub('cl') + t(' = ') +
         '<CLO>' + t(' clo; czas odniesienia T = ') + '<CZASODNIESIENIA>' + t(' min; t') + sub('o') + t(' = ') +
         '<TOP>' + t(' °C; v') + sub('ar') + t(' = ') + '<VAR>' + t(' m/s.'), align='ql', size=18, raw=True),
] + MIK_ENVIRONMENT + VIB_NOTES

MU3_W = [400, 2600, 1900, 900, 1900, 1938]
F['MikroklimatUTabela3A.rtf'] = [table_title('Wyniki badań mikroklimatu umiarkowanego – zestawienie stanowisk '
                                             'pracy'),
                                 para(t('Zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql', size=18, raw=True,
                                      keep=True)] + \
    row(MU3_W, [t('Lp.'), t('Stanowisko pracy, czynność'), t('Miejsce pomiarów'), t('T [min]'), t('PMV'),
                t('PPD [%]')], header=True, size=14)
F['MikroklimatUTabela3B.rtf'] = row(MU3_W, ['<LP>', '\\b <STANOWISKOH>', '<MIEJSCEBADANH>', '<CZASODNIESIENIA>',
                                            '\\b <PMV> <UPMV>', '\\b <PPD> <UPPD>'], size=14,
                                    aligns=['qc', 'ql', 'ql'] + ['qc'] * 3)
F['MikroklimatUTabela3C.rtf'] = row(MU3_W, ['', '<LPDO>. <CZYNNOSCH>', '', '<CZASZH>', '<PMVI> <UPMVI>',
                                            '<PPDI> <UPPDI>'], size=14, aligns=['qc', 'ql', 'ql'] + ['qc'] * 3)
F['MikroklimatUTabela3D.rtf'] = table_end() + VIB_NOTES
F['OCENATABWYMU.rtf'] = row(AS_W, [t('Mikroklimat umiarkowany – wskaźnik PMV'), '<WSKAZNIKPMVOCENA>',
                                   '<NIEPEWNOSCPMVAOCENA>', t('---')], aligns=['ql', 'qc', 'qc', 'qc']) + \
    row(AS_W, [t('Mikroklimat umiarkowany – wskaźnik PPD [%]'), '<WSKAZNIKPPDOCENA>', '<NIEPEWNOSCPPDOCENA>',
               t('---')], aligns=['ql', 'qc', 'qc', 'qc'])
F['OCENATABLICAMU.rtf'] = row(LI_W, [t('Mikroklimat umiarkowany: PMV, PPD [%]'),
                                     '<WSKAZNIKPMVOCENA> <NIEPEWNOSCPMVAOCENA>',
                                     '<WSKAZNIKPPDOCENA> <NIEPEWNOSCPPDOCENA>', ''], aligns=['ql', 'qc', 'qc', 'qc'])
# Energy expenditure by lung ventilation (WW) and by Lehmann's tables (WL): the
# worker, the activities, then the gross and net rates and energies per shift
# with the class of work heaviness.
W_M2 = ' [W/m' + sup('2') + t(']')
WE_INFO = [(k, v) for k, v in POSITION_INFO if v not in ('<OCHRONYZBIOROWEH>', '<OCHRONYINDYWH>')] + [
    ('Płeć', '<PLEC>'), ('Wiek [lat]', '<WIEK>'), ('Masa ciała [kg]', '<MASACIALA>'), ('Wzrost [cm]', '<WZROST>')]


def energy_assessment():
    widths = [TEXT_W - 5000, 2500, 2500]
    lines = [para('Ocena wydatku energetycznego', align='ql', bold=True, size=20, before=120, keep=True)]
    lines += row(widths, [t('Wskaźnik oceny'), t('Brutto'), t('Netto')], header=True)
    for label, gross, net in [(t('Tempo metabolizmu M') + W_M2, 'METB', 'METN'),
                              (t('Wydatek energetyczny na zmianę roboczą [kJ]'), 'WEJB', 'WEJN'),
                              (t('Wydatek energetyczny na zmianę roboczą [kcal]'), 'WECB', 'WECN')]:
        lines += row(widths, [label, '<%s> <U%s>' % (gross, gross), '<%s> <U%s>' % (net, net)],
                     aligns=['ql', 'qc', 'qc'])
    return lines + table_end() + [
        para(t('Klasyfikacja ciężkości pracy: ') + '<KLASA>', align='ql', size=18, raw=True),
        para(t('Czas pracy (oceny) T') + sub('e') + t(' = ') + '<TEH>' + t(' min.'),
             align='ql', size=18, raw=True)] + NOTES[1:]


WW_W = [450, 3400, 1100, 2800, 1888]
F['WEMWTABNAG.rtf'] = [table_title('Wyniki oceny wydatku energetycznego metodą wentylacji płuc')] + \
    key_value_table(WE_INFO) + table_end() + \
    row(WW_W, [t('Lp.'), t('Czynność zawodowa'), t('Czas trwania [min]'),
               t('Tempo metabolizmu netto – wyniki pomiarów') + W_M2,
               t('Średnie tempo metabolizmu netto M') + sub('n,i') + W_M2], header=True, size=16)
F['WEMWTABWY.rtf'] = row(WW_W, ['<LP>', '<CZYNNOSCH>', '<CZASZH>', '<METI>', '<METSR>'], size=16,
                         aligns=['qc', 'ql', 'qc', 'qc', 'qc'])
F['WEMWTABWYEND.rtf'] = table_end()
F['WEMWTABOCENA.rtf'] = energy_assessment()

WL_W = [450, 2400, 900, 2400, 2400, 1088]
F['WEMTTABNAG.rtf'] = [table_title('Wyniki oceny wydatku energetycznego metodą tabelaryczną (wg G. Lehmanna)')] + \
    key_value_table(WE_INFO) + table_end() + \
    row(WL_W, [t('Lp.'), t('Czynność zawodowa'), t('Czas trwania [min]'),
               t('Pozycja, ruch ciała (M') + sub('p') + t(')') + W_M2,
               t('Rodzaj pracy, grupa mięśni (M') + sub('m') + t(')') + W_M2,
               t('Tempo metabolizmu netto M') + sub('n,i') + W_M2], header=True, size=16)
F['WEMTTABWY.rtf'] = row(WL_W, ['<LP>', '<CZYNNOSCH>', '<CZASZH>', '<POSTAWA> (<MPI>)', '<MIESNIE> (<MMI>)',
                                '<METSR>'], size=16, aligns=['qc', 'ql', 'qc', 'ql', 'ql', 'qc'])
F['WEMTTABWYEND.rtf'] = table_end()
F['WEMTTABOCENA.rtf'] = energy_assessment()

# Their rows of the summary assessment.
F['OCENATABWYWE.rtf'] = row(AS_W, [t('Wydatek energetyczny netto [kcal]'), '<WSKAZNIKEFWOCENA>',
                                   '<NIEPEWNOSCEFWOCENA>', t('---')], aligns=['ql', 'qc', 'qc', 'qc']) + \
    row(AS_W, [t('Tempo metabolizmu netto') + W_M2, '<WSKAZNIKMETOCENA>', '<NIEPEWNOSCMETOCENA>', t('---')],
        aligns=['ql', 'qc', 'qc', 'qc'])
F['OCENATABLICAWE.rtf'] = row(LI_W, [
    t('Wydatek energetyczny netto [kcal], tempo metabolizmu netto') + W_M2,
    '<WSKAZNIKEFWOCENA> <NIEPEWNOSCEFWOCENA>', '<WSKAZNIKMETOCENA> <NIEPEWNOSCMETOCENA>', ''],
    aligns=['ql', 'qc', 'qc', 'qc'])


# Respirable dust and fibres (PW): the dust filters and the fibre counts of a
# position in step, grouped by activity, then the assessment of the dust in
# mg/m3 and of the fibres in fibres/cm3.
PW_W = [2300, 1200, 1100, 900, 1000, 1000, 1000, 1238]
PW_HEAD = [t('Czynność zawodowa'), t('Oznaczenie'), t('Nr próbki powietrza'),
           t('Czas pobierania T') + sub('i') + t(' [min]'), t('Masa sączka m') + sub('1') + t(' [mg]'),
           t('Masa sączka m') + sub('2') + t(' [mg]'), t('Liczba włókien na sączku'),
           t('Stężenie X') + sub('i') + t(' [mg/m') + sup('3') + t('; wł./cm') + sup('3') + t(']')]
PW_ALIGNS = ['ql', 'qc', 'qc', 'qc', 'qc', 'qc', 'qc', 'qc']
PW_ROW = ['<FRAKCJA>', '<NRPROBKI>', '<TIPOB>', '<MOC>', '<MKC>', '<LWLR>', '<STEZENIEXIC><STEZENIEXIR>']
PW_ASSESS_HEAD = [t('Wielkość'), t('Wynik'), t('Niepewność'), t('Wartość dopuszczalna'),
                  t('Krotność wartości dopuszczalnej')]
PW_ASSESS = [[t('Pył całkowity – wskaźnik narażenia C') + sub('w') + t(' [mg/m') + sup('3') + t(']'), '<CWC>',
              '<UCWC>', '<NDSC>', '<KNDSC>'],
             [t('Włókna respirabilne – wskaźnik narażenia C') + sub('w') + t(' [wł./cm') + sup('3') + t(']'), '<CWR>',
              '<UCWR>', '<NDSR>', '<KNDSR>']]
F['PYLWLTABNAG.rtf'] = [table_title('Wyniki badań pyłu i włókien respirabilnych metodą dozymetrii indywidualnej')] + \
    key_value_table(PD_INFO) + table_end()
F['PYLWLTABOZN.rtf'] = [para(t('Granica oznaczalności analizy wagowej: ') + '<OZNACZALNOSC>' + t(' mg; włókien: ') +
                             '<OZNACZALNOSCW>' + t(' wł./mm') + sup('2') + t('; średnia zmiana masy sączków '
                                                                             'kontrolnych: ') + '<MSK>' + t(' mg'),
                             align='ql', size=18, raw=True, keep=True)] + row(PW_W, PW_HEAD, header=True, size=16)
F['PYLWLTABOWY.rtf'] = merged_row(PW_W, ['<CZYNNOSCH>'] + PW_ROW, True, aligns=PW_ALIGNS)
F['PYLWLTABWYSCAL.rtf'] = merged_row(PW_W, [''] + PW_ROW, False, aligns=PW_ALIGNS)
F['PYLWLTABWYZERO.rtf'] = ['{}']
F['PYLWLTABOCENA.rtf'] = table_end() + \
    [para('Ocena narażenia na pył i włókna respirabilne', align='ql', bold=True, size=20, before=120, keep=True)] + \
    row(CD_ASSESS_W, PW_ASSESS_HEAD, header=True) + \
    [line for r in PW_ASSESS for line in row(CD_ASSESS_W, r, aligns=['ql'] + ['qc'] * 4)] + table_end() + \
    [para(t('Czas pobierania próbek T') + sub('p') + t(': pył ') + '<TEH>' + t(' min, włókna ') + '<TEHR>' +
          t(' min.'), align='ql', size=18, raw=True)] + NOTES[1:]

PW3_W = [450, 2388, 1100, 1100, 800, 1300, 2100]
PW3_ALIGNS = ['qc', 'ql', 'qc', 'qc', 'qc', 'qc', 'ql']
PW3_ROW = ['<FRAKCJA>', '<NRPROBKI>', '<TIPOB>', '<STEZENIEXIC><STEZENIEXIR>', '']
F['PylWlTabela3A.rtf'] = [table_title('Wyniki badań pyłu i włókien respirabilnych – zestawienie stanowisk pracy'),
                          para(t('Zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql', size=18, raw=True, keep=True)] + \
    row(PW3_W, [t('Lp.'), t('Stanowisko pracy, czynność'), t('Oznaczenie'), t('Nr próbki'), t('T') + sub('i') +
                t(' [min]'), t('X') + sub('i'), t('Wyniki')], header=True, size=16)
F['PylWlTabela3B.rtf'] = row(PW3_W, [
    '<LP>', '\\b <STANOWISKOH>\\b0  (<RODZAJPYL>)', '', '', '', t('NDS: ') + '<NDSC> / <NDSR>',
    t('C') + sub('w') + t(' pył = ') + '<CWC> <UCWC>; ' + t('C') + sub('w') + t(' włókna = ') + '<CWR> <UCWR>'],
    size=16, aligns=PW3_ALIGNS)
F['PylWlTabela3C.rtf'] = merged_row(PW3_W, ['', '<CZYNNOSCH>'] + PW3_ROW, True, aligns=PW3_ALIGNS, cell=1)
F['PylWlTabela3CC.rtf'] = merged_row(PW3_W, ['', ''] + PW3_ROW, False, aligns=PW3_ALIGNS, cell=1)
F['PylWlTabela3CCC.rtf'] = ['{}']
F['PylWlTabela3D.rtf'] = table_end() + NOTES[1:]

F['OCENATABWYPW.rtf'] = [line for label, unit, n, limit in (
    (t('pył'), t(' [mg/m') + sup('3') + t(']'), 'CA', '<NDSCAW>'),
    (t('włókna respirabilne'), t(' [wł./cm') + sup('3') + t(']'), 'RE', '<NDSREW>')) for line in row(
    AS_W, ['<RODZAJOCENAPW>' + t(' – ') + label + unit + t(' (NDS: ') + limit + t(')'), '<WSKAZNIK%sOCENAW>' % n,
           '<NIEPEWNOSC%sOCENAW>' % n, '<KROTNOSC%sOCENAW>' % n], aligns=['ql', 'qc', 'qc', 'qc'])]
F['OCENATABLICAPW.rtf'] = row(LI_W, [
    '<RODZAJOCENAPW>' + t(': C') + sub('w') + t(' pył [mg/m') + sup('3') + t('], C') + sub('w') + t(' włókna [wł./cm') +
    sup('3') + t(']'), '<WSKAZNIKCAOCENAW> <NIEPEWNOSCCAOCENAW> / <KROTNOSCCAOCENAW>',
    '<WSKAZNIKREOCENAW> <NIEPEWNOSCREOCENAW> / <KROTNOSCREOCENAW>', t('NDS: ') + '<NDSCAW> / <NDSREW>'],
    aligns=['ql', 'qc', 'qc', 'qc'])
MZ_W = MU_W
F['MIKZITABNAG.rtf'] = mik_title('Wyniki badań mikroklimatu zimnego – wskaźniki IREQ i t' + 'WC' +
                                 ' na stanowisku pracy') + [
    para(t('Wskaźnik PMV = ') + '<PMV>' + t('; izolacyjność odzieży pracownika I') + sub('cl') + t(' = ') + '<CLO>' +
         t(' clo; czas ekspozycji T') + sub('e') + t(' = ') + '<TEH>' + t(' min.'), align='ql', size=18, raw=True,
         keep=True)] + \
    row(MZ_W, [t('Lp.'), t('Czynność, miejsce badań'), t('T') + sub('m') + t(' [min]'), t('Wysokość')] +
        MU_STEMS_HEAD, header=True, size=14)
F['MIKZITABWY.rtf'] = mik_activity_rows(MZ_W, ['TG', 'TA', 'RH', 'VA'], lambda h: [],
                                        ['<TGSR>', '<TASR>', '<RHSR>', '<VASR>']) + \
    row([400, 2000, 7238], ['', '', t('M = ') + '<METABOLIZMI>' + t(' W/m') + sup('2') + t('; t') + sub('o') +
                           t(' = ') + '<TOSRI>' + t(' °C; t') + sub('r') + t(' = ') + '<TRSRI>' + t(' °C; v') +
                           sub('ar') + t(' = ') + '<VARSRI>' + t(' m/s') + '\\line ' + t('IREQ') + sub('min') +
                           t(' = ') + '<IREQ2M> <UIREQ2M>' + t(' clo (') + '<IREQ1M> <UIREQ1M>' + t(' m') +
                           sup('2') + t('K/W); IREQ') + sub('neutral') + t(' = ') + '<IREQN>' + t(' clo; I') +
                           sub('cl,r') + t(' = ') + '<ICLM>' + t(' / ') + '<ICLN>' + t(' clo') + '\\line ' +
                           t('t') + sub('WC') + t(' = ') + '<TWC> <UTWC>' + t(' °C; dopuszczalny czas narażenia: ') +
                           '<TDOP>'], size=14, aligns=['qc', 'ql', 'ql'])
F['MIKZITABWYEND.rtf'] = table_end()
F['MIKZITABOCENA.rtf'] = MIK_ENVIRONMENT + [
    para(t('IREQ') + sub('min') + t(' – minimalna wymagana izolacyjność odzieży, IREQ') + sub('neutral') +
         t(' – izolacyjność zapewniająca neutralność cieplną, t') + sub('WC') + t(' – temperatura odczuwalna.'),
         align='ql', size=16, raw=True)] + VIB_NOTES

MZ3_W = [400, 2600, 1700, 900, 1500, 1500, 1038]
F['MikroklimatZTabela3A.rtf'] = [table_title('Wyniki badań mikroklimatu zimnego – zestawienie stanowisk pracy'),
                                 para(t('Zleceniodawca: ') + '<KLIENTNAZWAH>', align='ql', size=18, raw=True,
                                      keep=True)] + \
    row(MZ3_W, [t('Lp.'), t('Stanowisko pracy, czynność'), t('Miejsce pomiarów'), t('T [min]'),
                t('IREQ') + sub('min') + t(' [clo]'), t('t') + sub('WC') + DEG, t('Dopuszczalny czas')],
        header=True, size=14)
F['MikroklimatZTabela3B.rtf'] = row(MZ3_W, ['<LP>', '\\b <STANOWISKOH>', '<MIEJSCEBADANH>', '<TEH>', '', '', ''],
                                    size=14, aligns=['qc', 'ql', 'ql'] + ['qc'] * 4)
F['MikroklimatZTabela3C.rtf'] = row(MZ3_W, ['', '<LPDO>. <CZYNNOSCH>', '', '<CZASZH>', '<IREQ2M> <UIREQ2M>',
                                            '<TWC> <UTWC>', '<TDOP>'], size=14,
                                    aligns=['qc', 'ql', 'ql'] + ['qc'] * 4)
F['MikroklimatZTabela3D.rtf'] = table_end() + VIB_NOTES
F['OCENATABWYMZ.rtf'] = row(AS_W, [
    t('Mikroklimat zimny – ') + '<CZYNNOSCOCENAMZ>' + t(': IREQ') + sub('min') + t(' [clo] (I') + sub('cl,r') +
    t(' = ') + '<ICLMINOCENA>' + t(' clo)'), '<WSKAZNIKIREQOCENA>', '<NIEPEWNOSCIREQOCENA>', t('---')],
    aligns=['ql', 'qc', 'qc', 'qc']) + \
    row(AS_W, [t('Mikroklimat zimny – ') + '<CZYNNOSCOCENAMZ>' + t(': t') + sub('WC') + t(' [°C], dopuszczalny czas: ') +
               '<WSKAZNIKTDOPOCENA>', '<WSKAZNIKTWCOCENA>', '<NIEPEWNOSCTWCOCENA>', t('---')],
        aligns=['ql', 'qc', 'qc', 'qc'])
F['OCENATABLICAMZ.rtf'] = row(LI_W, [t('Mikroklimat zimny – ') + '<CZYNNOSCOCENAMZ>',
                                     t('IREQ') + sub('min') + t(' = ') + '<WSKAZNIKIREQOCENA> <NIEPEWNOSCIREQOCENA>' +
                                     t(' clo'),
                                     t('t') + sub('WC') + t(' = ') + '<WSKAZNIKTWCOCENA> <NIEPEWNOSCTWCOCENA>' + t(' °C'),
                                     '<WSKAZNIKTDOPOCENA>'], aligns=['ql', 'qc', 'qc', 'qc'])

# Environmental noise emission (HZ): the report of its own shape.
F['TYTULSPRAWOZDANIAHE.rtf'] = [
    para('<TYTULSPRAWOZDANIA>', align='qc', size=40, bold=True, after=120, raw=True),
    para('Emisja hałasu do środowiska od instalacji i urządzeń', align='qc', size=28, bold=True, after=240),
]
F['HSROWSTEPA.rtf'] = [
    heading('', 'Charakterystyka obiektu'),
    para(t('Charakter działalności: ') + '<CHARAKTERDZIALALNOSCI>', raw=True),
    para(t('System pracy zakładu: ') + '<SYSTEMPRACY>', raw=True),
    para(t('Termin wykonania badań: ') + '<DATABADAN>' + t('; data opracowania wyników: ') + '<DATAOBLICZEN>',
         raw=True),
    para(t('Data i czas pomiarów: ') + '<DATACZASBADAN>', raw=True),
    para(t('Decyzja o dopuszczalnych poziomach hałasu: ') + '<RODZAJDECYZJI>' + t(', wydana przez: ') + '<ORGAN>' +
         t(', z dnia ') + '<DATADECYZJI>', raw=True),
    para(t('Dopuszczalne poziomy hałasu: L') + sub('Aeq,D') + t(' = ') + '<DOPLAD>' + t(', L') + sub('Aeq,N') +
         t(' = ') + '<DOPLAN>', raw=True),
    heading('', 'Źródła hałasu', level=2),
    para('<OPISZRODEL>', raw=True),
]
HZS_W = [TEXT_W - 3600, 3600]
F['HSROWSTEPAZRODLANAG.rtf'] = row(HZS_W, [t('Źródło hałasu'), t('Czas funkcjonowania')], header=True)
F['HSROWSTEPAZRODLA.rtf'] = row(HZS_W, ['<ZRUDLOHALASU>', '<CZASPRACYZRODLA>'], aligns=['ql', 'ql'])
F['HSROWSTEPAZRODLAEND.rtf'] = table_end()
F['HSROWSTEPB.rtf'] = [
    heading('', 'Opis terenu i punktów pomiarowych'),
    para(t('Opis terenu: ') + '<OPISTERENU>', raw=True),
    para(t('Określenie terenu według planu zagospodarowania: ') + '<RODZAJPLAN>', raw=True),
    para(t('Rodzaj zabudowy: ') + '<RODZAJZABUDOWY>', raw=True),
    para(t('Odległość pierwszej linii zabudowy od granicy terenu (zakładu): ') + '<ODLEGLOSCZABUDOWY>', raw=True),
    para(t('Wysokość pierwszej linii zabudowy lub liczba kondygnacji: ') + '<WYSOKOSCZABUDOWY>', raw=True),
    para(t('Obiekty odbijające fale w otoczeniu źródła i punktu pomiarowego: ') + '<OBIEKTYODBIJAJOCE>', raw=True),
    para(t('Lokalizacja punktów pomiarowych: ') + '<OPISLOKALIZACJI>', raw=True),
]
HZP_W = [900, TEXT_W - 6300, 1100, 1400, 1400, 1500]
F['HSROWSTEPPUNKTYNAG.rtf'] = row(HZP_W, [t(s) for s in (
    'Nr punktu', 'Opis punktu', 'Wysokość', 'Współrzędna N', 'Współrzędna E', 'Uwagi / obserwacje')],
    header=True, size=16)
F['HSROWSTEPPUNKTY.rtf'] = row(HZP_W, ['<NRPKT>', '<OPISPKT>', '<WYSOKOSCPKT>', '<WSPN>', '<WSPE>', '<UWAGIPKT>'],
                               size=16, aligns=['qc', 'ql', 'qc', 'qc', 'qc', 'ql'])
F['HSROWSTEPPUNKTYEND.rtf'] = table_end()
F['HSROWSTEPC.rtf'] = [
    heading('', 'Wyposażenie pomiarowe'),
    para(t('Wyniki kalibracji układu pomiarowego: ') + '<OPISKALIBRACJI>', raw=True),
]
F['HSROWYPNAG.rtf'] = F['WYPNAG.rtf']
F['HSROWYPWIERSZE.rtf'] = F['WYPWIERSZ.rtf']
F['HSROWYPEND.rtf'] = table_end()
F['HSROWSTEPD.rtf'] = [
    heading('', 'Warunki meteorologiczne i metrologiczne'),
    para(t('Warunki metrologiczne podczas badań: ') + '<WARUNKIMETEOOPIS>', raw=True),
    para(t('Uwagi do pomiarów tła akustycznego: ') + '<UWAGIDOTLA>', raw=True),
]
HZM_W = [1000, 1000, 1500, 1500, 1500, 1638, 1500]
F['HSROWARMETNAG.rtf'] = row(HZM_W, [t(s) for s in (
    'Nr punktu', 'Pora', 'Temperatura [°C]', 'Wilgotność [%]', 'Ciśnienie [hPa]', 'Prędkość wiatru [m/s]',
    'Kierunek wiatru')], header=True, size=16)
F['HSROWARMETPKT.rtf'] = \
    row(HZM_W, ['<NRPKT>', t('dzień'), '<TD>', '<RHD>', '<PD>', '<WAD>', '<KWD>'], size=16,
        aligns=['qc'] * 7) + \
    row(HZM_W, ['', t('noc'), '<TN>', '<RHN>', '<PN>', '<WAN>', '<KWN>'], size=16, aligns=['qc'] * 7)
F['HSROWARMETEND.rtf'] = table_end()
F['HSROWSTEPE.rtf'] = [
    heading('', 'Wyniki badań'),
    para(t('Badania wykonali: ') + '<BADANIAWYKONAL>', raw=True),
    para('Wyniki pomiarów i wyznaczone wskaźniki hałasu w punktach pomiarowych podano w tabeli na następnej stronie.'),
]
HZT_W = [1500, 800, 2300, 1100, 600, 1100, 1100, 1300, 1100, 1100, 1100, 1470]
F['HSRTABA.rtf'] = [para(t('Tabela 1. Wyniki badań emisji hałasu do środowiska'), align='ql', size=20, bold=True,
                         raw=True, keep=True),
                    para(t('Zleceniodawca: ') + '<KLIENTNAZWA>', align='ql', size=18, raw=True, keep=True)]
F['HSRTABNAG.rtf'] = row(HZT_W, [
    t('Punkt pomiarowy'), t('Pora'), t('Pracujące źródła hałasu'), t('Czas pracy t') + sub('p') + t(' [min]'),
    t('Nr'), t('L') + sub('Ak') + t(' [dB]'), t('Czas pomiaru [s]'), t('Poziom tła L') + sub('A,t') + t(' [dB]'),
    t('L') + sub('Aśr') + t(' [dB]'), t('L') + sub('Aśr,t') + t(' [dB]'), t('L') + sub('Aek') + t(' [dB]'),
    t('Wskaźnik L') + sub('Aeq') + t(' [dB]')], header=True, size=14)
HZT_AL = ['ql', 'qc', 'ql'] + ['qc'] * 9
F['HSRTABWPUNKT.rtf'] = row(HZT_W, ['\\b <NRPKT>\\b0 ', t('dzień'), '<ZRODLOD>', '<TPD>', '<NR>', '<LAKD>', '<TOD>',
                                    '<TLOID>', '<LSRD>', '<LTD>', '<LED>', '<LHD> <ULHD>'], size=14, aligns=HZT_AL)
F['HSRTABWZRUDLO.rtf'] = row(HZT_W, ['', '', '<ZRODLOD>', '<TPD>', '<NR>', '<LAKD>', '<TOD>', '<TLOID>', '<LSRD>',
                                     '<LTD>', '<LED>', ''], size=14, aligns=HZT_AL)
F['HSRTABWWYNIK.rtf'] = row(HZT_W, ['', '', '', '', '<NR>', '<LAKD>', '<TOD>', '', '', '', '', ''], size=14,
                            aligns=HZT_AL)
F['HSRTABWNC.rtf'] = row(HZT_W, ['<NRPKT>', t('noc'), '<ZRODLON>', '<TPN>', '<NR>', '<LAKN>', '<TON>', '<TLOIN>',
                                 '<LSRN>', '<LTN>', '<LEN>', '<LHN> <ULHN>'], size=14, aligns=HZT_AL)
F['HSRTABWZRUDLONOC.rtf'] = row(HZT_W, ['', '', '<ZRODLON>', '<TPN>', '<NR>', '<LAKN>', '<TON>', '<TLOIN>', '<LSRN>',
                                        '<LTN>', '<LEN>', ''], size=14, aligns=HZT_AL)
F['HSRTABWWYNIKNOC.rtf'] = row(HZT_W, ['', '', '', '', '<NR>', '<LAKN>', '<TON>', '', '', '', '', ''], size=14,
                               aligns=HZT_AL)
F['HSRTABEND.rtf'] = table_end()
F['HSRTABOBJ.rtf'] = [
    para(t('L') + sub('Ak') + t(' – zmierzony poziom dźwięku; L') + sub('A,t') + t(' – zmierzony poziom tła; L') +
         sub('Aśr') + t(', L') + sub('Aśr,t') + t(' – średnie energetyczne poziomy dźwięku i tła; L') + sub('Aek') +
         t(' – poziom emisji po uwzględnieniu tła; wskaźnik L') + sub('Aeq,D') +
         t(' dla 8 najmniej korzystnych godzin dnia (T = 480 min), L') + sub('Aeq,N') +
         t(' dla 1 najmniej korzystnej godziny nocy (T = 60 min).'), align='ql', size=16, raw=True),
    para('<WSPROZH>', align='ql', size=16, raw=True),
]
F['HSROWSTEPF.rtf'] = [
    heading('', 'Uwagi'),
    para('Wyniki badań odnoszą się wyłącznie do badanych punktów pomiarowych i warunków pracy instalacji podczas '
         'pomiarów.'),
    memo('<OSTATNIAINFOTXT>'),
]

# --------------------------------------------------------------------------- similar exposure groups

# One table per group whose series the order completed: the group and its
# assessment by PN-EN 689 (placeholders filled by the program), then a row
# per result.
GR_W = [600, 1500, 3000, 1500, TEXT_W - 6600]
F['GRUPANARAZENIANAG.rtf'] = [
    para(t('Tabela nr ') + '<NRTABELI>' + t('. Ocena zgodności narażenia z wartością dopuszczalną grupy narażenia '
                                            'jednorodnego (PN-EN 689)'), align='ql', bold=True, before=120, keep=True,
         raw=True),
] + key_value_table([
    ('Grupa narażenia jednorodnego', '<GRUPANAZWA>'),
    ('Opis grupy i pracy', '<GRUPAOPIS>'),
    ('Czynnik', '<GRUPACZYNNIK>'),
    ('Wartość dopuszczalna', '<GRUPANDS>'),
    ('Wyniki', '<GRUPALICZBA>'),
    ('Test', '<GRUPATEST>'),
    ('Parametry testu', '<GRUPAWYNIKI>'),
    ('Ocena zgodności', '<GRUPAOCENA>'),
    ('Następny pomiar okresowy', '<GRUPATERMIN>'),
]) + table_end() + row(GR_W, [t('Lp.'), t('Data pomiaru'), t('Pracownik / stanowisko'), t('Wynik [') + '<GRUPAJEDN>' + t(']'),
                             t('Źródło wyniku')], header=True)
F['GRUPANARAZENIAWIERSZ.rtf'] = row(GR_W, ['<GRUPALP>', '<GRUPADATA>', '<GRUPAOSOBA>', '<GRUPAWYNIK>', '<GRUPAZRODLO>'],
                                    aligns=['qc', 'qc', 'ql', 'qr', 'ql'])
F['GRUPANARAZENIAKONIEC.rtf'] = table_end() + [para('<GRUPAUWAGI>', align='ql', size=16, raw=True)]

# --------------------------------------------------------------------------- output


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'resources', 'SZABLONY')
    os.makedirs(out, exist_ok=True)
    for name, lines in sorted(F.items()):
        text = '\r\n'.join(lines) + '\r\n'
        text.encode('ascii')  # every Polish letter is escaped above
        path = os.path.join(out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='ascii', newline='') as f:
            f.write(text)
    print('%d fragments written to %s' % (len(F), os.path.normpath(out)))


if __name__ == '__main__':
    main()
