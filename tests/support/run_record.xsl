<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-License-Identifier: MIT -->
<!--
  CTest's record of a run (its JUnit file, ctest output-junit) as JSON,
  for CMake's JSON parser (run_record.cmake):
    {"timestamp": "<when the run started>",
     "tests": [{"name": "<test>"},
               {"name": "<test>", "skipped": "<why>", "ctest": "<CTest's word>"}, ...]}
  one object a test, in the record's order.  A test that skipped, or that
  CTest did not run, has "skipped": the rest of the last line of its
  output that starts with the skip marker (the parameter marker), or ""
  where none does; and "ctest": what CTest said of it
  (SKIP_RETURN_CODE=77, or why it did not run it).
    xsltproc -stringparam marker '<marker>' run_record.xsl <record>
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text" encoding="UTF-8"/>
  <xsl:param name="marker"/>
  <xsl:variable name="line_end" select="'&#10;'"/>

  <xsl:template match="/">
    <xsl:text>{"timestamp": </xsl:text>
    <xsl:call-template name="string">
      <xsl:with-param name="text" select="testsuite/@timestamp"/>
    </xsl:call-template>
    <xsl:text>, "tests": [</xsl:text>
    <xsl:for-each select="testsuite/testcase">
      <xsl:if test="position() != 1">, </xsl:if>
      <xsl:text>{"name": </xsl:text>
      <xsl:call-template name="string">
        <xsl:with-param name="text" select="@name"/>
      </xsl:call-template>
      <xsl:if test="skipped">
        <xsl:text>, "skipped": </xsl:text>
        <xsl:call-template name="string">
          <xsl:with-param name="text">
            <xsl:call-template name="last_marked_line">
              <xsl:with-param name="output" select="concat($line_end, system-out)"/>
            </xsl:call-template>
          </xsl:with-param>
        </xsl:call-template>
        <xsl:text>, "ctest": </xsl:text>
        <xsl:call-template name="string">
          <xsl:with-param name="text" select="skipped/@message"/>
        </xsl:call-template>
      </xsl:if>
      <xsl:text>}</xsl:text>
    </xsl:for-each>
    <xsl:text>]}&#10;</xsl:text>
  </xsl:template>

  <!-- What follows the marker on the last line that starts with it;
       output begins with a line end, so that its first line counts. -->
  <xsl:template name="last_marked_line">
    <xsl:param name="output"/>
    <xsl:variable name="start" select="concat($line_end, $marker)"/>
    <xsl:if test="$marker != '' and contains($output, $start)">
      <xsl:variable name="rest" select="substring-after($output, $start)"/>
      <xsl:choose>
        <xsl:when test="contains($rest, $start)">
          <xsl:call-template name="last_marked_line">
            <xsl:with-param name="output" select="$rest"/>
          </xsl:call-template>
        </xsl:when>
        <xsl:otherwise>
          <xsl:value-of select="substring-before(concat($rest, $line_end), $line_end)"/>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:if>
  </xsl:template>

  <!-- A JSON string: XML 1.0 text holds no control characters but
       these three. -->
  <xsl:template name="string">
    <xsl:param name="text"/>
    <xsl:text>"</xsl:text>
    <xsl:call-template name="escaped">
      <xsl:with-param name="text" select="$text"/>
    </xsl:call-template>
    <xsl:text>"</xsl:text>
  </xsl:template>
  <xsl:template name="escaped">
    <xsl:param name="text"/>
    <xsl:choose>
      <xsl:when test="translate($text, '\&quot;&#9;&#10;&#13;', '') = $text">
        <xsl:value-of select="$text"/>
      </xsl:when>
      <xsl:otherwise>
        <xsl:variable name="first" select="substring($text, 1, 1)"/>
        <xsl:choose>
          <xsl:when test="$first = '\'">\\</xsl:when>
          <xsl:when test="$first = '&quot;'">\"</xsl:when>
          <xsl:when test="$first = '&#9;'">\t</xsl:when>
          <xsl:when test="$first = '&#10;'">\n</xsl:when>
          <xsl:when test="$first = '&#13;'">\r</xsl:when>
          <xsl:otherwise><xsl:value-of select="$first"/></xsl:otherwise>
        </xsl:choose>
        <xsl:call-template name="escaped">
          <xsl:with-param name="text" select="substring($text, 2)"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>
</xsl:stylesheet>
